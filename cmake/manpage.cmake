# SPDX-License-Identifier: GPL-3.0-or-later
# Manual pages, gzipped as Debian expects, installed under share/man/manN for their section N,
# each dated with the month of the release: the date of the changelog's newest entry.
include(GNUInstallDirs)

file(STRINGS ${PROJECT_SOURCE_DIR}/data/debian/changelog VELMORA_RELEASE_LINE
     REGEX "^ -- .*, [0-9]+ [A-Z][a-z][a-z] [0-9][0-9][0-9][0-9] " LIMIT_COUNT 1)
string(REGEX MATCH "[0-9]+ ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) " _ "${VELMORA_RELEASE_LINE}")
if(NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "the changelog's newest entry has no date")
endif()
set(_months Jan January Feb February Mar March Apr April May May Jun June Jul July Aug August
    Sep September Oct October Nov November Dec December)
list(FIND _months ${CMAKE_MATCH_1} _at)
math(EXPR _at "${_at} + 1")
list(GET _months ${_at} _month)
set(VELMORA_MAN_DATE "${_month} ${CMAKE_MATCH_2}")
set(VELMORA_MAN_DATE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/mandate.cmake)

find_program(VELMORA_HELP2MAN help2man)
find_program(VELMORA_GZIP gzip REQUIRED)

# Installs a manual page written by hand; its name ends in its section (velmora.5).
function(velmora_written_man_page page)
    get_filename_component(name ${page} NAME)
    string(REGEX MATCH "[0-9]$" section ${name})
    set(dated ${CMAKE_CURRENT_BINARY_DIR}/${name})
    set(out ${dated}.gz)
    add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -DIN=${page} -DOUT=${dated} -DDATE=${VELMORA_MAN_DATE}
                -P ${VELMORA_MAN_DATE_SCRIPT}
        COMMAND ${VELMORA_GZIP} -9nf ${dated}
        DEPENDS ${page} ${VELMORA_MAN_DATE_SCRIPT}
        COMMENT "Making the manual page ${name}" VERBATIM)
    add_custom_target(man-${name} ALL DEPENDS ${out})
    install(FILES ${out} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()

# Makes the manual page of a command-line tool from its --help with help2man, at build time.
#   velmora_help_man_page(TARGET velmora-check SUMMARY "check test files for Velmora")
function(velmora_help_man_page)
    cmake_parse_arguments(M "" "TARGET;SUMMARY" "" ${ARGN})
    if(NOT VELMORA_HELP2MAN)
        message(WARNING "help2man is missing: no manual page for ${M_TARGET}")
        return()
    endif()
    set(page ${CMAKE_CURRENT_BINARY_DIR}/${M_TARGET}.1)
    # A sanitizer build's leak report at exit would fail the run.
    add_custom_command(OUTPUT ${page}.gz
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                ${VELMORA_HELP2MAN} --no-info --section=1
                --version-string=${PROJECT_VERSION} --name=${M_SUMMARY}
                --output=${page}.made $<TARGET_FILE:${M_TARGET}>
        COMMAND ${CMAKE_COMMAND} -DIN=${page}.made -DOUT=${page} -DDATE=${VELMORA_MAN_DATE}
                -P ${VELMORA_MAN_DATE_SCRIPT}
        COMMAND ${VELMORA_GZIP} -9nf ${page}
        DEPENDS ${M_TARGET} ${VELMORA_MAN_DATE_SCRIPT}
        COMMENT "Making the manual page of ${M_TARGET}" VERBATIM)
    add_custom_target(man-${M_TARGET} ALL DEPENDS ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
