// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The name a table's row gives its case.

#include <gtest/gtest.h>

#include <string>

template <typename Fila>
std::string nombreDeFila(const testing::TestParamInfo<Fila>& fila) {
  return fila.param.nombre;
}
