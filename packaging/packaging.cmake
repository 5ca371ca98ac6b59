# SPDX-FileCopyrightText: 2026 The Farfelume team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installation and the Debian package.
#
# The program is installed as one folder, <prefix>/lib/games/farfelume (where Debian keeps
# a game's own files, so no library search path is touched), holding the executable
# and its datas folder, exactly as it runs from the build folder. A small launcher in
# <prefix>/games starts it; the menu entry, the AppStream description and the icons go where
# desktops look for them. All destinations are relative to the install prefix, so the
# same tree works under /usr, /usr/local or an unpacked package in a temporary folder.
include(GNUInstallDirs)

set(FARFELUME_INSTALL_APPDIR "lib/games/farfelume" CACHE STRING
    "Folder, relative to the install prefix, that holds the executable and its datas")
set(FARFELUME_APP_ID "fr.devov.Farfelume")

install(TARGETS farfelume RUNTIME DESTINATION ${FARFELUME_INSTALL_APPDIR})
# The sound library, which the program looks for beside its executable.
install(TARGETS farfelume_sound LIBRARY DESTINATION ${FARFELUME_INSTALL_APPDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/datas/ DESTINATION ${FARFELUME_INSTALL_APPDIR}/datas)

# The launcher lives where Debian puts games, and finds the executable from its own place.
set(FARFELUME_INSTALL_LAUNCHERDIR "games" CACHE STRING
    "Folder, relative to the install prefix, that holds the launcher")
file(RELATIVE_PATH FARFELUME_LAUNCHER_TARGET
     /prefix/${FARFELUME_INSTALL_LAUNCHERDIR} /prefix/${FARFELUME_INSTALL_APPDIR}/farfelume)
configure_file(${CMAKE_CURRENT_LIST_DIR}/farfelume.in ${CMAKE_BINARY_DIR}/packaging/farfelume @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/farfelume DESTINATION ${FARFELUME_INSTALL_LAUNCHERDIR})

# Who answers for the package. A build for distribution sets it; the default says plainly
# that nobody was named.
set(FARFELUME_MAINTAINER "Maintainer not set <maintainer-not-set@invalid>" CACHE STRING
    "Name and address of the package's maintainer")

# The manual page, the changelog and the copyright file, as Debian lays them out: the
# first two compressed without a time stamp, the last made from the tree's licence facts
# (.reuse/dep5 and LICENSES/).
set(pkg ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_CURRENT_LIST_DIR}/farfelume.6 ${pkg}/farfelume.6 @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${pkg}/changelog @ONLY)
find_program(FARFELUME_GZIP gzip REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB licence_texts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSES/*.txt)
add_custom_command(
  OUTPUT ${pkg}/farfelume.6.gz ${pkg}/changelog.gz ${pkg}/copyright
  COMMAND ${FARFELUME_GZIP} -9nf -k ${pkg}/farfelume.6 ${pkg}/changelog
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/make-copyright.py ${PROJECT_SOURCE_DIR} ${pkg}/copyright
  DEPENDS ${pkg}/farfelume.6 ${pkg}/changelog ${CMAKE_CURRENT_LIST_DIR}/make-copyright.py
          ${PROJECT_SOURCE_DIR}/.reuse/dep5 ${licence_texts}
  COMMENT "Writing the manual page, changelog and copyright file of the package")
add_custom_target(package_docs ALL DEPENDS ${pkg}/farfelume.6.gz ${pkg}/changelog.gz ${pkg}/copyright)
install(FILES ${pkg}/farfelume.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${pkg}/changelog.gz ${pkg}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

install(FILES ${CMAKE_CURRENT_LIST_DIR}/${FARFELUME_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_CURRENT_LIST_DIR}/${FARFELUME_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/packaging/${FARFELUME_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${FARFELUME_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The program icon in the hicolor theme: the drawing for every size, and the pictures
# made from it for the sizes that are there (farfelume-48.png and so on).
set(icon_dir ${PROJECT_SOURCE_DIR}/ui/icons)
if(EXISTS ${icon_dir}/farfelume.svg)
  install(FILES ${icon_dir}/farfelume.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
file(GLOB icon_pngs CONFIGURE_DEPENDS ${icon_dir}/farfelume-*.png)
foreach(png IN LISTS icon_pngs)
  string(REGEX MATCH "farfelume-([0-9]+)\\.png$" _ ${png})
  if(CMAKE_MATCH_1)
    install(FILES ${png} RENAME farfelume.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${CMAKE_MATCH_1}x${CMAKE_MATCH_1}/apps)
  endif()
endforeach()

# cpack -G DEB: the libraries the package needs come from dpkg-shlibdeps; what the program
# only loads at run time (the fonts its typeface maps to, the windowing plugins) is named here.
set(CPACK_PACKAGE_NAME farfelume)
set(CPACK_PACKAGE_VENDOR "The Farfelume team")
set(CPACK_PACKAGE_CONTACT "${FARFELUME_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reader of short humorous French texts")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION
    "Le Devov Farfelume is an illustrated book of 1654 short humorous French\n\
texts in seven themes. Read them one by one, mark favourites, search every\n\
theme, keep texts of your own, and get a new text of the day at every start.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins")
# Reading aloud goes through speech-dispatcher; without it the program reads nothing.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "hicolor-icon-theme, qt6-gtk-platformtheme, qt6-speech-speechd-plugin, speech-dispatcher-espeak-ng")
include(CPack)

# The installed package, started through its launcher (packaging/test-install.sh).
if(FARFELUME_BUILD_TESTS)
  add_test(NAME install_package COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/test-install.sh ${CMAKE_BINARY_DIR})
  # It starts an X server of its own, as tst_x11pointer does: one at a time.
  set_tests_properties(install_package PROPERTIES LABELS install TIMEOUT 600 RESOURCE_LOCK private_x_server)
endif()
