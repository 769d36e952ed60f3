# Fuzz targets.
#
#   sagerun_fuzz_target(NAME <name> SOURCES <files> LIBS <libs> CORPUS <dir>)
#
# SOURCES define LLVMFuzzerTestOneInput (and may define LLVMFuzzerInitialize).
# Every target is built two ways:
#
# - Always: a plain program, built by the normal compiler, that feeds every file
#   of its corpus to the entry point once. CTest runs it as the test
#   "fuzz.<name>", so each corpus (the seeds and the inputs that once found a
#   fault) is a regression test of the normal suite, and of the sanitizer build.
#
# - With clang++ and its libFuzzer runtime installed: a real libFuzzer program
#   with AddressSanitizer and UndefinedBehaviorSanitizer. These live in their
#   own build folder (build/fuzz, configured with clang by the optional target
#   `fuzzers`), because the code they test must be compiled with the fuzzer's
#   coverage too. `cmake --build build --target fuzzers` builds them as
#   build/fuzz/fuzz/<name>; see HACKING.md for running one.

option(SAGERUN_LIBFUZZER "This is the libFuzzer build (set by the target `fuzzers`)" OFF)

set(SAGERUN_FUZZ_DRIVER ${CMAKE_CURRENT_LIST_DIR}/FuzzDriver.cpp)

if(SAGERUN_LIBFUZZER)
  # Everything is compiled with the fuzzer's coverage and the sanitizers; only
  # the fuzz programs themselves link libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
  add_custom_target(fuzzers)
  set(SAGERUN_FUZZ_OUTPUT ${CMAKE_BINARY_DIR}/fuzz)
endif()

function(sagerun_fuzz_target)
  cmake_parse_arguments(F "" "NAME;CORPUS" "SOURCES;LIBS" ${ARGN})
  if(NOT F_NAME OR NOT F_SOURCES OR NOT F_CORPUS)
    message(FATAL_ERROR "sagerun_fuzz_target needs NAME, SOURCES and CORPUS")
  endif()
  set(target fuzz_${F_NAME})
  if(SAGERUN_LIBFUZZER)
    add_executable(${target} ${F_SOURCES})
    target_link_libraries(${target} PRIVATE ${F_LIBS})
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${target} PROPERTIES
      OUTPUT_NAME ${F_NAME}
      RUNTIME_OUTPUT_DIRECTORY ${SAGERUN_FUZZ_OUTPUT})
    add_dependencies(fuzzers ${target})
    return()
  endif()
  add_executable(${target} ${F_SOURCES} ${SAGERUN_FUZZ_DRIVER})
  target_link_libraries(${target} PRIVATE ${F_LIBS})
  add_test(NAME fuzz.${F_NAME} COMMAND ${target} ${F_CORPUS})
  # A hang guard, not a speed limit: each corpus takes well under a second.
  set_tests_properties(fuzz.${F_NAME} PROPERTIES TIMEOUT 120 LABELS fuzz)
endfunction()

# The libFuzzer build, when clang can make one.
if(NOT SAGERUN_LIBFUZZER)
  find_program(SAGERUN_CLANGXX NAMES clang++ DOC "clang++ for the libFuzzer build")
  find_program(SAGERUN_CLANG NAMES clang DOC "clang for the libFuzzer build")
  if(SAGERUN_CLANGXX AND SAGERUN_CLANG AND NOT DEFINED SAGERUN_LIBFUZZER_WORKS)
    set(check ${CMAKE_BINARY_DIR}/CMakeFiles/libfuzzer-check)
    file(WRITE ${check}/check.cpp
      "#include <cstddef>\n#include <cstdint>\n"
      "extern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }\n")
    execute_process(
      COMMAND ${SAGERUN_CLANGXX} -fsanitize=fuzzer,address,undefined check.cpp -o check
      WORKING_DIRECTORY ${check}
      RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
    if(rc EQUAL 0)
      set(SAGERUN_LIBFUZZER_WORKS ON CACHE INTERNAL "clang++ links libFuzzer programs")
    else()
      set(SAGERUN_LIBFUZZER_WORKS OFF CACHE INTERNAL "clang++ links libFuzzer programs")
    endif()
  endif()
  if(SAGERUN_LIBFUZZER_WORKS)
    include(ExternalProject)
    set(launcher)
    if(CMAKE_CXX_COMPILER_LAUNCHER)
      set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
                   -DCMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER})
    endif()
    ExternalProject_Add(fuzzers
      SOURCE_DIR ${CMAKE_SOURCE_DIR}
      BINARY_DIR ${CMAKE_BINARY_DIR}/fuzz
      CMAKE_GENERATOR ${CMAKE_GENERATOR}
      CMAKE_ARGS
        -DCMAKE_C_COMPILER=${SAGERUN_CLANG}
        -DCMAKE_CXX_COMPILER=${SAGERUN_CLANGXX}
        -DCMAKE_BUILD_TYPE=RelWithDebInfo
        -DSAGERUN_LIBFUZZER=ON
        -DSAGERUN_TESTS=ON
        -DSAGERUN_BENCH=OFF
        -DSAGERUN_QUILLBOX=${SAGERUN_QUILLBOX}
        ${launcher}
      BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target fuzzers
      INSTALL_COMMAND ""
      BUILD_ALWAYS ON
      EXCLUDE_FROM_ALL ON)
  else()
    message(STATUS "No clang++ with libFuzzer: the fuzz targets run their corpora only")
  endif()
endif()
