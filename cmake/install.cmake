# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program like a desktop program: the executable, its menu entry, its icon, its
# software-centre entry, manual pages and licence in the usual places under the install prefix.
include(GNUInstallDirs)

set(VELMORA_DATA_DIR ${PROJECT_SOURCE_DIR}/data)

install(TARGETS velmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${VELMORA_DATA_DIR}/velmora.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VELMORA_DATA_DIR}/velmora.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${VELMORA_DATA_DIR}/velmora.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
# The class results report, beside the program and the test file checker.
install(TARGETS velmora-results RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# What a software centre shows of the program.
install(FILES ${VELMORA_DATA_DIR}/org.example.velmora.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
velmora_written_man_page(${VELMORA_DATA_DIR}/velmora.1)
# The test file and the results file.
velmora_written_man_page(${VELMORA_DATA_DIR}/velmora.5)
# A second desktop program's menu entry, icon and manual page, all named after it (its
# executable is installed with it).
function(velmora_install_desktop_program name)
    install(FILES ${VELMORA_DATA_DIR}/${name}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${VELMORA_DATA_DIR}/${name}.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    install(FILES ${VELMORA_DATA_DIR}/${name}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
    velmora_written_man_page(${VELMORA_DATA_DIR}/${name}.1)
endfunction()
# The test editor.
velmora_install_desktop_program(velmora-editor)
# The class window, with a software-centre entry of its own.
velmora_install_desktop_program(velmora-class)
install(FILES ${VELMORA_DATA_DIR}/org.example.velmora.class.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The licence and the history of changes, where Debian keeps them.
set(VELMORA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/velmora)
set(VELMORA_CHANGELOG ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${VELMORA_CHANGELOG}
    COMMAND ${VELMORA_GZIP} -9n -c ${VELMORA_DATA_DIR}/debian/changelog > ${VELMORA_CHANGELOG}
    DEPENDS ${VELMORA_DATA_DIR}/debian/changelog
    COMMENT "Compressing the changelog")
add_custom_target(changelog ALL DEPENDS ${VELMORA_CHANGELOG})
install(FILES ${VELMORA_DATA_DIR}/debian/copyright ${VELMORA_CHANGELOG}
        DESTINATION ${VELMORA_DOC_DIR})
