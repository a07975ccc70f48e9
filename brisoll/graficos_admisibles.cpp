// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/graficos_admisibles.h"

#include <cstring>

namespace brisoll {

namespace {

uchar Byte(QByteArrayView d, qsizetype i) { return static_cast<uchar>(d[i]); }

// Walks the JPEG's segments to its end-of-image marker: a file cut short (half
// downloaded, say) has none, and would show with a grey band.
bool JpegCompleto(QByteArrayView d) {
  if (d.size() < 4 || Byte(d, 0) != 0xFF || Byte(d, 1) != 0xD8) return false;
  qsizetype i = 2;
  while (i + 1 < d.size()) {
    if (Byte(d, i) != 0xFF) return false;
    const uchar marca = Byte(d, i + 1);
    if (marca == 0xFF) {  // relleno
      ++i;
      continue;
    }
    i += 2;
    if (marca == 0xD9) return true;
    if (marca == 0x01 || (marca >= 0xD0 && marca <= 0xD8)) continue;  // sin longitud
    if (i + 1 >= d.size()) return false;
    const qsizetype longitud = (Byte(d, i) << 8) | Byte(d, i + 1);
    if (longitud < 2) return false;
    i += longitud;
    if (marca != 0xDA) continue;
    // The coded data runs to the next marker that is neither a stuffed zero nor a
    // restart. Megabytes of it are searched for 0xFF at memory speed.
    while (i + 1 < d.size()) {
      const void* ff = std::memchr(d.data() + i, 0xFF, static_cast<size_t>(d.size() - 1 - i));
      if (!ff) {
        i = d.size() - 1;
        break;
      }
      i = static_cast<const char*>(ff) - d.data();
      const uchar siguiente = Byte(d, i + 1);
      if (siguiente != 0 && siguiente != 0xFF && (siguiente < 0xD0 || siguiente > 0xD7)) break;
      ++i;
    }
  }
  return false;
}

// Walks the GIF's blocks to the end of its first image, the one shown: a file cut
// inside it would show a partly empty picture.
bool GifCompleto(QByteArrayView d) {
  const auto paleta = [&](uchar indicadores) {
    return (indicadores & 0x80) ? 3 * (qsizetype(2) << (indicadores & 7)) : 0;
  };
  // A chain of sub-blocks ends with an empty one.
  const auto saltaSubbloques = [&](qsizetype& i) {
    while (i < d.size() && Byte(d, i) != 0) i += Byte(d, i) + 1;
    if (i >= d.size()) return false;
    ++i;
    return true;
  };
  if (d.size() < 13) return false;
  qsizetype i = 13 + paleta(Byte(d, 10));
  while (i < d.size()) {
    if (Byte(d, i) == 0x21) {  // extension
      i += 2;
      if (!saltaSubbloques(i)) return false;
    } else if (Byte(d, i) == 0x2C) {  // image: descriptor, colours, code size, data
      if (i + 10 > d.size()) return false;
      i += 10 + paleta(Byte(d, i + 9)) + 1;
      return saltaSubbloques(i);
    } else {
      return false;  // the trailer, or anything else, before any image
    }
  }
  return false;
}

}  // namespace

std::optional<tk::PictureFile> LeeGraficoAdmisible(const QString& ruta) {
  auto grafico = tk::readPictureFile(ruta, MaxPixeles * 4);
  if (!grafico) return std::nullopt;
  const bool completo = grafico->kind == tk::PictureFile::Jpeg  ? JpegCompleto(grafico->bytes)
                        : grafico->kind == tk::PictureFile::Gif ? GifCompleto(grafico->bytes)
                                                                : false;
  if (!completo || qint64(grafico->size.width()) * grafico->size.height() > MaxPixeles) return std::nullopt;
  return grafico;
}

}  // namespace brisoll
