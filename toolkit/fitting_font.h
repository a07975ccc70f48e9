// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/control.h"

namespace tk {

// The font, no larger than `font`, in which each line of `text` fits `widthTwips`:
// a caption longer in another language keeps its control's place. Never below
// `smallest` points, where a cut caption reads better than a tiny one.
Font fittingFont(const Font& font, const QString& text, double widthTwips, double smallest = 6);

}  // namespace tk
