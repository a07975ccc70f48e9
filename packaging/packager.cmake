# SPDX-License-Identifier: GPL-3.0-or-later
# Who answers for a package, as Debian's own tools take it from the packager's
# environment: DEBEMAIL, either "Name <address>" or an address with DEBFULLNAME
# as the name. Empty when neither says.
function(brisoll_packager out)
  set(email "$ENV{DEBEMAIL}")
  set(name "$ENV{DEBFULLNAME}")
  if(email MATCHES "^(.+) *<(.+)>$")
    if(name STREQUAL "")
      string(STRIP "${CMAKE_MATCH_1}" name)
    endif()
    set(email "${CMAKE_MATCH_2}")
  endif()
  if(email STREQUAL "" OR name STREQUAL "")
    set(${out} "" PARENT_SCOPE)
  else()
    set(${out} "${name} <${email}>" PARENT_SCOPE)
  endif()
endfunction()
