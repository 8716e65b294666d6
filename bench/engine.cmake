guide_bench(engine_frame DEPS guide_engine)
