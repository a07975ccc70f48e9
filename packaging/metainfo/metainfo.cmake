# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a metainfo file from its template. Software centres fetch screenshots from
# the web, so they are listed only when BRISOLL_SCREENSHOTS_URL says where the
# pictures of packaging/screenshots are published; without it they are left out.
# Included by the build, or run alone:
#   cmake -DTEMPLATE=in -DOUTPUT=out -DBRISOLL_SCREENSHOTS_URL=https://... -P metainfo.cmake
function(brisoll_write_metainfo template output url)
  file(READ "${template}" text)
  if(url STREQUAL "")
    string(REGEX REPLACE "\n *<screenshots>.*</screenshots>" "" text "${text}")
  else()
    string(REGEX REPLACE "/+$" "" BRISOLL_SCREENSHOTS_URL "${url}")
  endif()
  string(CONFIGURE "${text}" text @ONLY)
  file(WRITE "${output}" "${text}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  brisoll_write_metainfo("${TEMPLATE}" "${OUTPUT}" "${BRISOLL_SCREENSHOTS_URL}")
endif()
