// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether a file is a picture the program opens: a whole GIF or JPEG of a size it
// can hold.

#include "toolkit/picture_file.h"

#include <QString>
#include <optional>

namespace brisoll {

// A picture is at most 16384 x 16384 pixels (1 GiB in memory), as large as Qt's GIF
// reader goes: a small file declaring more (a decompression bomb) would hold the
// program for tens of seconds.
inline constexpr qint64 MaxPixeles = qint64(16384) * 16384;

// The file read once, when it is a whole GIF or JPEG of at most MaxPixeles. The
// content decides, not the name: a PNG named .gif is refused, and no other decoder
// ever sees the file. A file cut short (half downloaded, say) is refused too: it
// would show with a grey band.
std::optional<tk::PictureFile> LeeGraficoAdmisible(const QString& ruta);

}  // namespace brisoll
