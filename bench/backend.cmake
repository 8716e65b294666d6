find_package(SDL2_image REQUIRED)
guide_bench(backend_frame DEPS guide_backend guide_ui SDL2_image::SDL2_image)
guide_bench(backend_pictures DEPS guide_backend)
target_compile_definitions(bench_backend_pictures PRIVATE GUIDE_BENCH_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
