guide_bench(ui_layout DEPS guide_ui)
