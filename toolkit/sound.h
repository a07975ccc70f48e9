// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tk {

// Seconds of sound in a .wav file, or a negative number when it is not a playable
// .wav (missing, another format, damaged).
double wavSeconds(const QString& path);

// Plays a .wav through the desktop's sound server and returns when it has been
// heard to the end. False when the file or the server cannot be used.
bool playWavToEnd(const QString& path);

// How long past a sound's own length the program waits for the sound server
// before it takes input again, whatever the server does.
inline constexpr int SoundWaitBeyondMs = 3000;

}  // namespace tk
