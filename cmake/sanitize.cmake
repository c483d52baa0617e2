# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (VELMORA_SANITIZE),
# and prepares the fuzz targets (VELMORA_FUZZ), which need clang and the sanitizers too.
# Included from the top-level list before any target is made, so the flags reach every one.

if(VELMORA_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "VELMORA_FUZZ needs clang (libFuzzer): configure with CXX=clang++")
    endif()
    # The code under fuzzing must catch what the fuzzer finds, so it is sanitized as well.
    set(VELMORA_SANITIZE ON CACHE BOOL "" FORCE)
endif()

if(NOT VELMORA_SANITIZE)
    return()
endif()

set(VELMORA_SANITIZE_FLAGS
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
add_compile_options(${VELMORA_SANITIZE_FLAGS})
add_link_options(-fsanitize=address,undefined)

if(VELMORA_FUZZ)
    # Coverage feedback from every library the fuzz targets link; the fuzzer's own main is
    # linked only into the fuzz targets.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# The sanitizers' settings for every test. They are set in CTest's own environment by a file
# that CTest reads before any test list, so that the test programs inherit them both when
# their tests are listed and when they run, and a bare `ctest` in the build folder works.
# Options the caller has already set come last and win.
set(VELMORA_ASAN_OPTIONS
    "detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1")
set(VELMORA_UBSAN_OPTIONS "print_stacktrace=1:halt_on_error=1")
# Leaks reported from inside third-party libraries only; see the file.
set(VELMORA_LSAN_OPTIONS "suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0")
set(VELMORA_SANITIZER_ENV_FILE ${CMAKE_BINARY_DIR}/sanitizerenv.cmake)
file(CONFIGURE OUTPUT ${VELMORA_SANITIZER_ENV_FILE} CONTENT [=[
set(velmora_ASAN_OPTIONS "@VELMORA_ASAN_OPTIONS@")
set(velmora_UBSAN_OPTIONS "@VELMORA_UBSAN_OPTIONS@")
set(velmora_LSAN_OPTIONS "@VELMORA_LSAN_OPTIONS@")
foreach(name ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS)
    set(value "${velmora_${name}}")
    if(DEFINED ENV{${name}})
        string(APPEND value ":$ENV{${name}}")
    endif()
    set(ENV{${name}} "${value}")
endforeach()
]=] @ONLY)
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${VELMORA_SANITIZER_ENV_FILE})
# The same settings for a shell, for runs by hand and scripts/hostile.sh.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/sanitizerenv.sh CONTENT [=[
export ASAN_OPTIONS="@VELMORA_ASAN_OPTIONS@"
export UBSAN_OPTIONS="@VELMORA_UBSAN_OPTIONS@"
export LSAN_OPTIONS="@VELMORA_LSAN_OPTIONS@"
]=] @ONLY)
