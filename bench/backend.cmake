guide_bench(backend_frame DEPS guide_backend guide_ui)
guide_bench(backend_pictures DEPS guide_backend)
target_compile_definitions(bench_backend_pictures PRIVATE GUIDE_BENCH_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
