# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once the files are staged: the Debian package's changelog, signed
# by whoever answers for this package, compressed as Debian's tools compress it.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(BRISOLL_PACKAGE_MAINTAINER "${CPACK_DEBIAN_PACKAGE_MAINTAINER}")
  set(doc "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_BRISOLL_DOCDIR}")
  configure_file("${CPACK_BRISOLL_CHANGELOG}" "${doc}/changelog" @ONLY)
  execute_process(COMMAND gzip -9nf "${doc}/changelog" COMMAND_ERROR_IS_FATAL ANY)
endif()
