// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace translations {

// The languages the programs speak: Spanish, their own, and English.
enum class Language { Spanish, English };

}  // namespace translations
