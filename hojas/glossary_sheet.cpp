// SPDX-License-Identifier: GPL-3.0-or-later
#include "hojas/glossary_sheet.h"

#include "hojas/page.h"
#include "hojas/texto.h"
#include "translations/cuenta.h"

namespace hojas {

namespace {

// Split in two around each row's rule: half above it, half below.
constexpr double SeparacionDeFilas = 2.5;  // mm between rows

// Definitions break lines with CR LF; the painter breaks on LF alone.
QString conLF(QString texto) { return texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// Moves to a new page when `alto` mm do not fit below `y`; returns where to go on.
double sitioPara(Pagina& pagina, double y, double alto, const QString& titulo, const QString& subtitulo) {
  // A block fits when it ends above the footer band at the bottom of the usable area. Otherwise a
  // new page starts, and its header gives the new top.
  if (y + alto <= pagina.util().bottom() - AlturaPie) return y;
  pagina.nueva();
  return pagina.encabezado(titulo, subtitulo);
}

}  // namespace

void dibujaListaDeGlosario(QPagedPaintDevice& dispositivo, const QString& titulo,
                           const QList<EntradaDeHoja>& entradas) {
  Pagina pagina(dispositivo);
  // The subtitle is the term count, with its plural form picked from the number.
  const QString subtitulo =
      translations::cuenta("hojas", static_cast<int>(entradas.size()), QT_TRANSLATE_N_NOOP("hojas", "%n término"),
                           QT_TRANSLATE_N_NOOP("hojas", "%n términos"));
  double y = pagina.encabezado(titulo, subtitulo);
  const QRectF area = pagina.util();
  // The term column takes 32% of the width, and a 4 mm gap divides the columns; e.g. 180 mm gives
  // 57.6 mm and 118.4 mm.
  const double anchoTermino = area.width() * 0.32;
  const double anchoDefinicion = area.width() - anchoTermino - 4;
  const QFont negrita = Pagina::letra(10.5, true);
  const QFont normal = Pagina::letra(10.5);
  for (const EntradaDeHoja& entrada : entradas) {
    const QString definicion = conLF(entrada.definicion);
    // A row is as tall as the taller of its two cells.
    const double alto = std::max(pagina.altoDeTexto(anchoTermino, entrada.termino, negrita),
                                 pagina.altoDeTexto(anchoDefinicion, definicion, normal));
    // Room is asked for the row plus the whole gap, since the rule and the half gap below it
    // follow the row.
    y = sitioPara(pagina, y, alto + SeparacionDeFilas, titulo, subtitulo);
    pagina.texto(QRectF(area.left(), y, anchoTermino, alto), entrada.termino, negrita);
    pagina.texto(QRectF(area.left() + anchoTermino + 4, y, anchoDefinicion, alto), definicion, normal);
    y += alto + SeparacionDeFilas / 2;
    pagina.linea({area.left(), y}, {area.right(), y}, 0.15);
    y += SeparacionDeFilas / 2;
  }
  pagina.pie();
}

void dibujaExamenDeGlosario(QPagedPaintDevice& dispositivo, const QString& titulo,
                            const QList<EntradaDeHoja>& entradas) {
  Pagina pagina(dispositivo);
  const QString subtitulo = Texto::tr("Nombre: ______________________________    Fecha: ______________");
  double y = pagina.encabezado(titulo, subtitulo);
  const QRectF area = pagina.util();
  const QFont normal = Pagina::letra(10.5);
  const QFont negrita = Pagina::letra(10.5, true);
  for (qsizetype i = 0; i < entradas.size(); ++i) {
    const QString definicion = conLF(entradas[i].definicion);
    // The definition sits 10 mm in, to the right of the number in its 9 mm box.
    const double alto = pagina.altoDeTexto(area.width() - 10, definicion, normal);
    // Reserves the definition plus space for the answer line below it.
    y = sitioPara(pagina, y, alto + 12, titulo, subtitulo);
    pagina.texto(QRectF(area.left(), y, 9, 6), QStringLiteral("%1.").arg(i + 1), negrita, Qt::AlignRight);
    pagina.texto(QRectF(area.left() + 10, y, area.width() - 10, alto), definicion, normal);
    y += alto + 8;
    // The answer line runs from the indent to 60% of the width, 8 mm under the definition.
    pagina.linea({area.left() + 10, y}, {area.left() + area.width() * 0.6, y}, 0.25);
    y += 5;
  }

  // The key starts a page of its own, so that it can be kept apart.
  pagina.nueva();
  const QString tituloClave = Texto::tr("%1 — Soluciones").arg(titulo);
  y = pagina.encabezado(tituloClave, QString());
  // The key sets the terms in two half-width columns, filling the left one down before the right
  // one.
  const double anchoColumna = area.width() / 2;
  const double inicio = y;
  int columna = 0;
  for (qsizetype i = 0; i < entradas.size(); ++i) {
    const double alto = pagina.altoDeTexto(anchoColumna - 14, entradas[i].termino, normal);
    // When a term will not fit, the right column restarts at the top taken from the first key
    // page's header. After the right column, a new page starts with the left one.
    if (y + alto > area.bottom() - AlturaPie) {
      if (++columna == 2) {
        columna = 0;
        pagina.nueva();
        y = pagina.encabezado(tituloClave, QString());
      } else {
        y = inicio;
      }
    }
    const double x = area.left() + columna * anchoColumna;
    pagina.texto(QRectF(x, y, 9, 6), QStringLiteral("%1.").arg(i + 1), negrita, Qt::AlignRight);
    pagina.texto(QRectF(x + 11, y, anchoColumna - 14, alto), entradas[i].termino, normal);
    y += alto + 1.5;
  }
  pagina.pie();
}

}  // namespace hojas
