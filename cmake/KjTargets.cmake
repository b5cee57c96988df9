# Helpers for the project's targets: every source is listed, so that a
# misnamed file fails the build instead of vanishing from it.

# kj_warnings(TARGET): the project's warnings on one target, as errors when
# KJ_WARNINGS_AS_ERRORS is on.
function(kj_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # GCC 12 at -O3 warns that "literal" + std::string may overlap in memcpy: a
  # known false positive of its -Wrestrict, fixed in GCC 13.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(KJ_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# kj_library(NAME [SOURCES ...] [DEPENDS ...]): a static library of the listed
# sources, linked to the libraries of the layers below it. A library of
# several folders is made without sources; each folder adds its own
# (target_sources).
function(kj_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  kj_warnings(${name})
endfunction()

# kj_emulated_in_japanese(TEST...): tests that run under the emulator as on a
# Japanese Windows, in a prefix of their own.
function(kj_emulated_in_japanese)
  set_tests_properties(${ARGN} PROPERTIES ENVIRONMENT "${KJ_JAPANESE_EMULATOR_ENVIRONMENT}"
                                          FIXTURES_REQUIRED emulator_japanese)
endfunction()

# kj_emulated(TEST...): tests that run under the cross build's emulator
# (Wine) get its settings and the fixture that prepares it; elsewhere nothing.
function(kj_emulated)
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    set_tests_properties(${ARGN} PROPERTIES ENVIRONMENT "${KJ_EMULATOR_ENVIRONMENT}"
                                            FIXTURES_REQUIRED emulator)
  endif()
endfunction()

# kj_test(NAME SOURCES ... [DEPENDS ...]): one GoogleTest program. Natively
# its tests are registered with ctest one by one; under an emulator the
# program is one ctest test, since starting the emulator once per test would
# cost far more than the tests themselves.
function(kj_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} kj_test_support GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name}
                             PRIVATE KJ_SOURCE_DIR="${KJ_TEST_PATH_PREFIX}${PROJECT_SOURCE_DIR}")
  kj_warnings(${name})
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${name} COMMAND ${name})
    kj_emulated(${name})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
