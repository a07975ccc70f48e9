# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening Debian's own packages get, in every configuration and not only in
# the one the packager happens to pick: fortified C library calls where the code
# is optimised (they need it), a guarded stack, read-only relocations.
# A flag the packager's environment already sets is undone first, so that a second
# definition is no warning (warnings may be errors).
add_compile_options(-fstack-protector-strong)
# Sanitizers check the same calls more closely, and fortified copies hide them.
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
add_link_options(LINKER:-z,relro)
