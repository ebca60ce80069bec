# Common compile settings for every target of the project: vantrel_target_defaults(<target>).
function(vantrel_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
  if(VANTREL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  if(VANTREL_PCH)
    # The heavy third-party headers, parsed once per target instead of once per file.
    target_precompile_headers(${target} PRIVATE <nlohmann/json.hpp> <fmt/format.h> <glm/glm.hpp>
                              <glm/gtc/quaternion.hpp> <functional> <memory> <string> <vector>)
  endif()
endfunction()

if(VANTREL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# vantrel_add_test(<name> SOURCES ... LIBS ...): one GoogleTest executable, its cases registered
# with CTest when the tests run (not at build time).
function(vantrel_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  vantrel_target_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  if(VANTREL_PCH)
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
  endif()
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
