# How the project's targets are made; each one gets the shared compile settings and a shared
# precompiled header.

# vantrel_target_defaults(<target>): for every library and executable of the game and its tools.
function(vantrel_target_defaults target)
  vantrel_compile_settings(${target})
  vantrel_use_pch(${target} vantrel_pch)
endfunction()

# vantrel_add_test(<name> SOURCES ... LIBS ...): one GoogleTest executable, its cases registered
# with CTest when the tests run (not at build time).
function(vantrel_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  vantrel_compile_settings(${name})
  vantrel_use_pch(${name} vantrel_test_pch)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "VANTREL_ASSETS=${VANTREL_SOURCE_ASSETS}")
endfunction()

# vantrel_add_bench(<name> SOURCES ... LIBS ...): one Google Benchmark executable.
function(vantrel_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  vantrel_target_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark_main)
endfunction()
