guide_bench(media_mixer DEPS guide_engine)
guide_bench(media_narration DEPS guide_app)
target_compile_definitions(bench_media_narration PRIVATE GUIDE_BENCH_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
guide_bench(media_video DEPS guide_backend guide_ffmpeg guide_engine)
