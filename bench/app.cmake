guide_bench(app_frame DEPS guide_app)
target_compile_definitions(bench_app_frame PRIVATE GUIDE_BENCH_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
