# What `cmake --install` puts where, and the Debian package built from it by
# `cpack -G DEB`.  Included from the top-level list, after the targets exist.
include(GNUInstallDirs)

set(BRISOLL_TOP ${CMAKE_CURRENT_LIST_DIR}/..)

install(TARGETS brisoll definiciones RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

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

# The package.
set(CPACK_PACKAGE_NAME brisoll)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Brisoll")
set(CPACK_PACKAGE_CONTACT "Equipo de Brisoll <brisoll@example.org>")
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
# dpkg-shlibdeps finds the libraries the two programs link; the Qt plugins
# they load at run time (platform, GIF and JPEG in libqt6gui6, SVG icons in
# libqt6svg6) and the fonts are named by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libqt6svg6 (>= 6.4), libpulse0, libsndfile1, fonts-liberation2")
include(CPack)
