// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Printing through the desktop's print dialog, in a library of its own loaded on the
// first print: Qt's printing support pulls in libraries most sessions never use.

#include <functional>

class QPagedPaintDevice;
class QString;
class QWidget;

namespace tk {

// Asks for a printer (A4, or Letter where the locale measures in inches) and draws
// the pages on it; false when the user gave up or the printer failed.
using PrintWithDialog = bool (*)(const QString& title, const std::function<void(QPagedPaintDevice&)>& draw,
                                 QWidget* dialogParent);
inline constexpr const char* PrintWithDialogName = "tkPrintWithDialog";

}  // namespace tk
