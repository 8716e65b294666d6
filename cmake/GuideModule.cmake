# guide_module(NAME SOURCES... DEPS ...): one static library per source folder.
function(guide_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE guide_warnings)
endfunction()

# guide_test(NAME SOURCES... DEPS ...): one GoogleTest executable, its cases registered with CTest.
function(guide_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock guide_warnings)
  target_compile_definitions(${name} PRIVATE GUIDE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} TEST_PREFIX "${name}." NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "GUIDE_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
