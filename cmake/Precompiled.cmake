# Two precompiled headers, each compiled once: vantrel_pch for the libraries, tools and benchmarks,
# vantrel_test_pch for the tests (the same headers plus GoogleTest). Every other target reuses one
# of them instead of compiling its own copy.
#
# A reused header is only valid when the target compiles with the flags it was made with. GCC
# checks that (-Winvalid-pch, which CMake turns on and -Werror makes fatal): a target may add its
# own definitions as long as no precompiled header looks at them, but it must have every definition
# the header was made with, such as fmt's FMT_SHARED, which is why each user links the same
# third-party targets as the header.

# What the sources include most, directly or through the engine's headers.
set(VANTREL_PCH_HEADERS
    <nlohmann/json.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/constants.hpp>
    <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>
    <algorithm> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <sstream> <string> <string_view> <typeindex> <unordered_map> <variant> <vector>)

if(VANTREL_PCH)
  # The third-party targets whose headers are in the precompiled headers.
  add_library(vantrel_pch_libs INTERFACE)
  target_link_libraries(vantrel_pch_libs INTERFACE nlohmann_json::nlohmann_json fmt::fmt glm::glm)

  # CMake wants a source in the target that owns a precompiled header; this one is empty.
  set(pch_source "${CMAKE_BINARY_DIR}/CMakeFiles/vantrel_pch_owner.cpp")
  file(CONFIGURE OUTPUT "${pch_source}" CONTENT "// Owner of the shared precompiled headers.\n")
  add_library(vantrel_pch OBJECT "${pch_source}")
  vantrel_compile_settings(vantrel_pch)
  target_link_libraries(vantrel_pch PRIVATE vantrel_pch_libs)
  target_precompile_headers(vantrel_pch PRIVATE ${VANTREL_PCH_HEADERS})

  if(VANTREL_TESTS)
    add_library(vantrel_test_pch OBJECT "${pch_source}")
    vantrel_compile_settings(vantrel_test_pch)
    target_link_libraries(vantrel_test_pch PRIVATE vantrel_pch_libs GTest::gmock)
    target_precompile_headers(vantrel_test_pch PRIVATE ${VANTREL_PCH_HEADERS} <gtest/gtest.h>
                              <gmock/gmock.h>)
  endif()
endif()

# vantrel_use_pch(<target> <pch target>): <target> reuses that precompiled header.
function(vantrel_use_pch target pch)
  if(VANTREL_PCH)
    target_link_libraries(${target} PRIVATE vantrel_pch_libs)
    target_precompile_headers(${target} REUSE_FROM ${pch})
  endif()
endfunction()
