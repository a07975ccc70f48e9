// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

namespace aprendizaje {

// What this library tells the user, in the user's language: the Spanish text is the
// catalogue's key, so Spanish reads exactly as written wherever no catalogue applies.
struct Texto {
  Q_DECLARE_TR_FUNCTIONS(aprendizaje)
};

}  // namespace aprendizaje
