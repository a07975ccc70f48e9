# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once the files are staged, before it packs them: the programs lose
# their debugging symbols, which go into a package of their own, brisoll-dbgsym,
# made as Debian's own tools make one (dh_strip): the symbols under their build
# ID, the programs pointing at them, the documentation that of brisoll.
# CPack's own debug package lists its files under wrong names in its md5sums and
# carries no copyright: this one replaces it.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

set(package "${CPACK_DEBIAN_PACKAGE_NAME}-dbgsym")
set(version "${CPACK_PACKAGE_VERSION}")
set(tree "${CPACK_TOPLEVEL_DIRECTORY}/${package}")
file(REMOVE_RECURSE "${tree}")
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architecture
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

set(build_ids "")
file(GLOB programs "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*")
# The parts loaded on first use are stripped as Debian strips shared libraries.
file(GLOB_RECURSE parts "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/lib/*.so")
foreach(program IN LISTS programs parts)
  execute_process(COMMAND readelf --notes "${program}" OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
  if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "${program} has no build ID to find its debugging symbols by")
  endif()
  list(APPEND build_ids "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
  set(symbols "${tree}/usr/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug")
  get_filename_component(folder "${symbols}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  execute_process(COMMAND objcopy --only-keep-debug --compress-debug-sections "${program}" "${symbols}"
    COMMAND_ERROR_IS_FATAL ANY)
  file(CHMOD "${symbols}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  set(unneeded "")
  if(program MATCHES "\\.so$")
    set(unneeded --strip-unneeded)
  endif()
  execute_process(COMMAND strip ${unneeded} --remove-section=.comment --remove-section=.note "${program}"
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND objcopy "--add-gnu-debuglink=${symbols}" "${program}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
if(build_ids STREQUAL "")
  message(FATAL_ERROR "No program staged in ${CPACK_PACKAGING_INSTALL_PREFIX}/bin to take the symbols of")
endif()

# Its copyright and changelog are those of the package whose symbols it holds.
file(MAKE_DIRECTORY "${tree}/usr/share/doc")
file(CREATE_LINK "${CPACK_DEBIAN_PACKAGE_NAME}" "${tree}/usr/share/doc/${package}" SYMBOLIC)

file(GLOB_RECURSE files RELATIVE "${tree}" "${tree}/usr/*")
set(sums "")
set(size 0)
foreach(file IN LISTS files)
  if(NOT IS_SYMLINK "${tree}/${file}")
    file(MD5 "${tree}/${file}" sum)
    string(APPEND sums "${sum}  ${file}\n")
    file(SIZE "${tree}/${file}" bytes)
    math(EXPR size "${size} + (${bytes} + 1023) / 1024")
  endif()
endforeach()
list(JOIN build_ids " " build_ids)
file(WRITE "${tree}/DEBIAN/md5sums" "${sums}")
file(WRITE "${tree}/DEBIAN/control"
  "Package: ${package}\n"
  "Source: ${CPACK_DEBIAN_PACKAGE_NAME}\n"
  "Version: ${version}\n"
  "Auto-Built-Package: debug-symbols\n"
  "Architecture: ${architecture}\n"
  "Maintainer: ${CPACK_DEBIAN_PACKAGE_MAINTAINER}\n"
  "Installed-Size: ${size}\n"
  "Depends: ${CPACK_DEBIAN_PACKAGE_NAME} (= ${version})\n"
  "Section: debug\n"
  "Priority: optional\n"
  "Description: debug symbols for ${CPACK_DEBIAN_PACKAGE_NAME}\n"
  "Build-Ids: ${build_ids}\n")
file(CHMOD "${tree}/DEBIAN/md5sums" "${tree}/DEBIAN/control"
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
execute_process(COMMAND dpkg-deb --root-owner-group --build "${tree}"
  "${CPACK_PACKAGE_DIRECTORY}/${package}_${version}_${architecture}.deb"
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Debugging symbols: ${CPACK_PACKAGE_DIRECTORY}/${package}_${version}_${architecture}.deb")
