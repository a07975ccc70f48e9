# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack for each package it makes, after the build's own settings.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_DEBIAN_PACKAGE_MAINTAINER STREQUAL "")
  # Not known when the build was configured: the packager's environment now.
  include(${CMAKE_CURRENT_LIST_DIR}/packager.cmake)
  brisoll_packager(CPACK_DEBIAN_PACKAGE_MAINTAINER)
  if(CPACK_DEBIAN_PACKAGE_MAINTAINER STREQUAL "")
    message(FATAL_ERROR "Nobody answers for the package: set DEBFULLNAME and DEBEMAIL, "
                        "or configure with -DBRISOLL_PACKAGE_MAINTAINER=\"Name <address>\".")
  endif()
endif()
