# SPDX-License-Identifier: GPL-3.0-or-later
# Checks every C++ file under src, tests, bench and fuzz against the committed .clang-format
# and fails naming each file that is off it.
#   cmake -DCLANG_FORMAT=clang-format -DSOURCE_DIR=<tree> -P checkformat.cmake
file(GLOB_RECURSE files LIST_DIRECTORIES false
    ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h
    ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h
    ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/bench/*.h
    ${SOURCE_DIR}/fuzz/*.cpp ${SOURCE_DIR}/fuzz/*.h)
list(LENGTH files count)
if(count EQUAL 0)
    message(FATAL_ERROR "no C++ files found under ${SOURCE_DIR}")
endif()
execute_process(COMMAND ${CLANG_FORMAT} --style=file --dry-run --Werror ${files}
                WORKING_DIRECTORY ${SOURCE_DIR}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "files above are off the committed .clang-format: "
                        "run clang-format -i on them")
endif()
message(STATUS "${count} files match the committed .clang-format")
