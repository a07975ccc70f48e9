#pragma once

#include <QImage>
#include <QString>

namespace tk {

// Decodes a GIF or JPEG file, however large, as long as the machine has the memory
// for it; a null image when it cannot.
QImage readPicture(const QString& path);

}  // namespace tk
