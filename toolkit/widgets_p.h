// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared inside the toolkit only.

#include "toolkit/control.h"

#include <QFont>
#include <QListWidget>

namespace tk {

QFont qtFont(const Font& font);
// Every window sized in twips takes its size again, at the interface's scale.
void relayoutForms();
QString fontFamily(const QString& classicName);
// A button's or box's caption wider than its control is drawn in a smaller size of the
// control's own font rather than cut: a translation may be longer than the Spanish the
// windows were drawn for. A caption that fits keeps the font as chosen. A label does
// the same, in a language other than Spanish, when its caption overflows it.
void fitCaption(QWidget* widget);

// A list whose current row changes only when the user or the program chooses one.
// Qt makes the first row current when a list without one takes the focus, by Tab,
// by a hidden control passing it on or by the window's activation, and the lists
// would report that as the user's click.
class ChoiceList : public QListWidget {
 protected:
  void focusInEvent(QFocusEvent* event) override;
};

}  // namespace tk
