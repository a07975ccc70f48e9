# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where, and the Debian package built from it by
# `cpack -G DEB`.  Included from the top-level list, after the targets exist.
include(GNUInstallDirs)

set(BRISOLL_TOP ${PROJECT_SOURCE_DIR})

install(TARGETS brisoll definiciones RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The parts both programs load on first use, where they look for them.
install(TARGETS toolkit_charts toolkit_printing intercambio_zip LIBRARY DESTINATION ${BRISOLL_PARTS_INSTALL_DIR})

# The sample pictures; the script that draws them and its map data stay behind.
set(BRISOLL_MUESTRAS ${CMAKE_INSTALL_DATADIR}/brisoll/muestras)
install(DIRECTORY ${BRISOLL_TOP}/samples/ DESTINATION ${BRISOLL_MUESTRAS}
  PATTERN "*.py" EXCLUDE
  PATTERN "src" EXCLUDE
  PATTERN "__pycache__" EXCLUDE
  PATTERN ".gitattributes" EXCLUDE)

# Started from the menu, both programs work in the user's own folder (their
# "--escritorio" option), never in the installed samples, which belong to root.
install(FILES ${BRISOLL_TOP}/packaging/brisoll.desktop ${BRISOLL_TOP}/packaging/zuvovidodara.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The glossaries' own file type, so that a file manager offers Zuvovidodara for them.
install(FILES ${BRISOLL_TOP}/packaging/zuvovidodara-glosario.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

set(BRISOLL_ICONS ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
foreach(icon brisoll zuvovidodara)
  install(FILES ${BRISOLL_TOP}/assets/icons/${icon}.svg DESTINATION ${BRISOLL_ICONS}/scalable/apps)
  foreach(size 48 256)
    install(FILES ${BRISOLL_TOP}/assets/icons/${icon}-${size}.png
      DESTINATION ${BRISOLL_ICONS}/${size}x${size}/apps RENAME ${icon}.png)
  endforeach()
endforeach()

# The copyright of the programs, their pictures and their samples.
set(BRISOLL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/brisoll)
install(FILES ${BRISOLL_TOP}/packaging/copyright DESTINATION ${BRISOLL_DOCDIR})
install(FILES ${BRISOLL_TOP}/packaging/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME brisoll)

# What software centres show: one metainfo file a program, screenshots included
# when BRISOLL_SCREENSHOTS_URL says where packaging/screenshots is published.
set(BRISOLL_SCREENSHOTS_URL "" CACHE STRING
  "Web folder where the pictures of packaging/screenshots are published, for software centres")
include(${BRISOLL_TOP}/packaging/metainfo/metainfo.cmake)
foreach(component brisoll zuvovidodara)
  set(template ${BRISOLL_TOP}/packaging/metainfo/${component}.metainfo.xml.in)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${template})
  brisoll_write_metainfo(${template} ${PROJECT_BINARY_DIR}/metainfo/${component}.metainfo.xml
    "${BRISOLL_SCREENSHOTS_URL}")
  install(FILES ${PROJECT_BINARY_DIR}/metainfo/${component}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endforeach()

# The newest release of the metadata dates the manual pages, and must be this version.
file(READ ${BRISOLL_TOP}/packaging/metainfo/brisoll.metainfo.xml.in metainfo)
if(NOT metainfo MATCHES "<release version=\"([^\"]+)\" date=\"([0-9-]+)\"" OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "The newest release in brisoll.metainfo.xml.in is not ${PROJECT_VERSION}: add it there, "
                      "in zuvovidodara.metainfo.xml.in and in packaging/changelog.in.")
endif()
set(BRISOLL_RELEASE_DATE ${CMAKE_MATCH_2})

# The manual pages, in English and Spanish, from their one source. They name the
# installed samples' folder, known only when installing: written then.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
install(CODE "
  set(prefix \"\${CMAKE_INSTALL_PREFIX}\")
  message(STATUS \"Writing the manual pages: \$ENV{DESTDIR}\${prefix}/${CMAKE_INSTALL_MANDIR}\")
  execute_process(COMMAND \"${Python3_EXECUTABLE}\" \"${BRISOLL_TOP}/packaging/man/manpages.py\"
    \"\$ENV{DESTDIR}\${prefix}/${CMAKE_INSTALL_MANDIR}\" \"\${prefix}/${CMAKE_INSTALL_DATADIR}\"
    ${PROJECT_VERSION} ${BRISOLL_RELEASE_DATE} COMMAND_ERROR_IS_FATAL ANY)")

# Both programs bind every symbol at start, so that their relocations
# can be made read-only, as Debian's hardened builds do.
foreach(program brisoll definiciones)
  target_link_options(${program} PRIVATE LINKER:-z,now)
endforeach()

# The package: stripped programs, their debugging symbols in brisoll-dbgsym.
set(CPACK_PACKAGE_NAME brisoll)
set(CPACK_DEBIAN_PACKAGE_NAME brisoll)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Brisoll")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Memorizar mapas y gráficos / memorising maps and pictures")
set(CPACK_PACKAGE_DESCRIPTION
  "Brisoll abre un mapa o un dibujo (GIF o JPEG), permite marcar y nombrar sus
puntos y después pone a prueba al alumno: muestra un nombre y hay que pulsar
su punto, mientras el Profesor Búho comenta cada respuesta. Zuvovidodara
(definiciones) edita glosarios y pregunta por ellos; sus archivos dan también
los textos de los puntos. Incluye mapas de España, Europa y el mundo.

Brisoll opens a map or a diagram, lets a teacher or a student mark and name its
points, and then tests the student on them. Zuvovidodara edits glossaries and
quizzes on them. Sample maps of Spain, Europe and the world are included.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Whoever builds the package answers for it, named as Debian's tools name them;
# when nobody is known at configure time, cpack asks the environment again.
include(${BRISOLL_TOP}/packaging/packager.cmake)
brisoll_packager(packager)
set(BRISOLL_PACKAGE_MAINTAINER "${packager}" CACHE STRING
  "Who answers for the Debian package, \"Name <address>\"; by default DEBFULLNAME and DEBEMAIL")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BRISOLL_PACKAGE_MAINTAINER}")
set(CPACK_PROJECT_CONFIG_FILE ${BRISOLL_TOP}/packaging/cpack_options.cmake)
# Once the files are staged: the changelog, signed by the package's maintainer
# once cpack knows who, and the debugging symbols, taken out into their own package.
set(CPACK_PRE_BUILD_SCRIPTS ${BRISOLL_TOP}/packaging/cpack_changelog.cmake
  ${BRISOLL_TOP}/packaging/cpack_debug_symbols.cmake)
set(CPACK_BRISOLL_CHANGELOG ${BRISOLL_TOP}/packaging/changelog.in)
set(CPACK_BRISOLL_DOCDIR ${BRISOLL_DOCDIR})
# dpkg-shlibdeps names the libraries the programs link. Named by hand only what
# they load at run time: the SVG window icons (libqt6svg6), the SQLite driver of
# the history (libqt6sql6-sqlite), the sound libraries, opened on the first sound
# (libsndfile1, libpulse0), the fonts their layouts are measured in and the
# one the printed pages embed (fonts-dejavu-core); the platform, GIF and JPEG
# plugins are in libqt6gui6.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6svg6 (>= 6.4), libqt6sql6-sqlite (>= 6.4), libsndfile1, libpulse0, fonts-liberation2, fonts-dejavu-core")
# Qt's own dialogs (open, save) speak Spanish with its translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
