guide_bench(screens_list_tap DEPS guide_app)
