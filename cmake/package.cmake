# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian package of the program: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_CONTACT "The Velmora developers <velmora@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Make and take multiple-choice tests")
# The long description, in lines short enough for package tools.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Velmora makes and takes multiple-choice tests. A student types a name,\n"
    "loads a test and answers each question by picking one of four choices;\n"
    "the score shows as they go and a results file is written at the end.\n"
    "An author types a new test question by question, and several tests can\n"
    "be combined into one; the test editor opens a finished test as a table\n"
    "of its questions to fix and extend it, and the class window follows a\n"
    "class's results live and prints its report and item analysis.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Velmora developers <velmora@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries the programs link come from dpkg-shlibdeps; the font that stands in for
# Comic Sans MS is loaded by name, so it is listed. Qt's catalogues translate its dialogs, and
# the Noto fonts have the Arabic letters that font lacks; both are only read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-noto-core")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# Folders in the package as Debian has them: 0755, owned by root.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)
