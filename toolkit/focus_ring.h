// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tk {

// From now on the control with the keyboard focus, in any window of the program,
// is framed by a ring of two colours, dark outside and light inside, so that it
// shows on a light window and on a dark picture alike.
void showFocusRings();

}  // namespace tk
