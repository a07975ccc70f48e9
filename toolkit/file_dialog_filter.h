// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared inside the toolkit only.

class QFileDialog;

namespace tk {

// A filter pattern "*." lists the files whose names have no extension, as it does in
// the file dialogs of Windows; Qt's patterns cannot say it. The dialog must be Qt's
// own, with its filters set.
void listNamesWithoutExtension(QFileDialog& dialog);

}  // namespace tk
