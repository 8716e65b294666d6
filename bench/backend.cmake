guide_bench(backend_frame DEPS guide_backend guide_ui)
