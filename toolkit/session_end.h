// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The end of the user's session: SIGTERM, SIGHUP (the terminal or the desktop going
// away) and the session manager's logout. Nobody is left to answer a question, so
// the program keeps its work where the next start finds it and ends at once.

#include <functional>

namespace tk {

// Runs `keepWork` in the event loop when the session ends, then ends the process
// with no question and no window left to close. Needs the application object; call once.
void onSessionEnd(std::function<void()> keepWork);

}  // namespace tk
