# SPDX-License-Identifier: GPL-3.0-or-later
# Manual pages in section 1, gzipped as Debian expects, installed under share/man/man1.
include(GNUInstallDirs)

find_program(VELMORA_HELP2MAN help2man)
find_program(VELMORA_GZIP gzip REQUIRED)

# Installs a manual page written by hand.
function(velmora_written_man_page page)
    get_filename_component(name ${page} NAME)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
    add_custom_command(OUTPUT ${out}
        COMMAND ${VELMORA_GZIP} -9n -c ${page} > ${out}
        DEPENDS ${page}
        COMMENT "Compressing the manual page ${name}")
    add_custom_target(man-${name} ALL DEPENDS ${out})
    install(FILES ${out} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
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
                --output=${page} $<TARGET_FILE:${M_TARGET}>
        COMMAND ${VELMORA_GZIP} -9nf ${page}
        DEPENDS ${M_TARGET}
        COMMENT "Making the manual page of ${M_TARGET}")
    add_custom_target(man-${M_TARGET} ALL DEPENDS ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
