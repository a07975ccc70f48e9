// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keys that act in a whole window, whichever control has the focus.

#include <QString>
#include <functional>

namespace tk {

class Form;

// `keys` as Qt writes them: "Ctrl+P".
void addShortcut(Form& form, const QString& keys, std::function<void()> action);

}  // namespace tk
