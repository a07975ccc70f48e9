// SPDX-License-Identifier: GPL-3.0-or-later
#include "intercambio/delimited_text.h"

#include "intercambio/texto.h"

namespace intercambio {

namespace {

constexpr QChar Comillas = QLatin1Char('"');
constexpr QChar CR = QLatin1Char('\r');
constexpr QChar LF = QLatin1Char('\n');

bool esFinDeLinea(QChar c) { return c == CR || c == LF; }

// Moves past one line end (CR LF counts as one).
qsizetype saltaFinDeLinea(const QString& texto, qsizetype i) {
  if (texto[i] == CR && i + 1 < texto.size() && texto[i + 1] == LF) return i + 2;
  return i + 1;
}

// Reads the text in one pass. i_ is the position and linea_ counts physical lines from 1 for the
// error messages.
class Lector {
 public:
  Lector(const QString& texto, QChar separador, bool comentarios)
      : texto_(texto), separador_(separador), comentarios_(comentarios) {}

  TextoDelimitado lee() {
    TextoDelimitado resultado;
    while (i_ < texto_.size()) {
      // The check runs only where a record starts, so a '#' later in a row, or inside quotes, is
      // data. A "#columns:" comment also sets columnasNombradas.
      if (comentarios_ && texto_[i_] == QLatin1Char('#')) {
        if (QStringView(texto_).sliced(i_).startsWith(QLatin1String("#columns:"))) resultado.columnasNombradas = true;
        while (i_ < texto_.size() && !esFinDeLinea(texto_[i_])) ++i_;
        if (i_ < texto_.size()) i_ = saltaFinDeLinea(texto_, i_);
        ++linea_;
        continue;
      }
      QStringList fila;
      // On the first error, all rows are dropped and only the message is returned.
      if (!leeFila(fila, resultado.error)) return {{}, resultado.error, false};
      // A blank line reads as one empty field and is dropped. A line holding only a separator
      // gives two empty fields and is kept.
      if (!(fila.size() == 1 && fila[0].isEmpty())) resultado.filas.append(fila);
    }
    return resultado;
  }

 private:
  // Reads fields up to the end of the record, leaving i_ on the next record.
  bool leeFila(QStringList& fila, QString& error) {
    for (;;) {
      QString campo;
      if (i_ < texto_.size() && texto_[i_] == Comillas) {
        if (!leeCampoEntreComillas(campo, error)) return false;
      } else {
        const qsizetype inicio = i_;
        while (i_ < texto_.size() && texto_[i_] != separador_ && !esFinDeLinea(texto_[i_])) ++i_;
        campo = texto_.mid(inicio, i_ - inicio);
      }
      fila.append(campo);
      // Text that ends right after a separator still yields a last empty field: "a," gives "a" and
      // "".
      if (i_ >= texto_.size()) return true;
      if (texto_[i_] == separador_) {
        ++i_;
        continue;
      }
      i_ = saltaFinDeLinea(texto_, i_);
      ++linea_;
      return true;
    }
  }

  // A doubled quote stands for one quote. Line breaks inside the field advance linea_, counting CR
  // LF once, on its LF. After the closing quote only a separator, a line end or the end of the
  // text may follow, so "a"b is an error.
  bool leeCampoEntreComillas(QString& campo, QString& error) {
    const int lineaInicial = linea_;
    ++i_;
    for (;;) {
      if (i_ >= texto_.size()) {
        error = Texto::tr("Faltan las comillas que cierran el campo que empieza en la línea %1.").arg(lineaInicial);
        return false;
      }
      const QChar c = texto_[i_++];
      if (c == Comillas) {
        if (i_ < texto_.size() && texto_[i_] == Comillas) {
          campo += Comillas;
          ++i_;
          continue;
        }
        break;
      }
      if (c == LF || (c == CR && !(i_ < texto_.size() && texto_[i_] == LF))) ++linea_;
      campo += c;
    }
    if (i_ < texto_.size() && texto_[i_] != separador_ && !esFinDeLinea(texto_[i_])) {
      error = Texto::tr("Hay texto después de unas comillas de cierre en la línea %1.").arg(linea_);
      return false;
    }
    return true;
  }

  const QString& texto_;
  const QChar separador_;
  const bool comentarios_;
  qsizetype i_ = 0;
  int linea_ = 1;
};

// Quoting is needed for a separator, a quote, CR or LF anywhere, or for a leading '#' or
// byte-order mark.
bool necesitaComillas(const QString& campo, QChar separador) {
  // A leading '#' would read back as a comment in flash-card text, and a leading
  // byte-order mark at the start of the file as no character at all.
  if (campo.startsWith(QLatin1Char('#')) || campo.startsWith(QChar(0xFEFF))) return true;
  for (const QChar c : campo)
    if (c == separador || c == Comillas || esFinDeLinea(c)) return true;
  return false;
}

}  // namespace

TextoDelimitado leeTextoDelimitado(const QString& texto, QChar separador, bool comentarios) {
  return Lector(texto, separador, comentarios).lee();
}

QString escribeTextoDelimitado(const QList<QStringList>& filas, QChar separador, const QString& finDeLinea) {
  QString texto;
  for (const QStringList& fila : filas) {
    for (qsizetype i = 0; i < fila.size(); ++i) {
      if (i > 0) texto += separador;
      if (necesitaComillas(fila[i], separador)) {
        QString campo = fila[i];
        // Quotes inside are doubled: a"b is written as "a""b".
        texto += Comillas + campo.replace(Comillas, QStringLiteral("\"\"")) + Comillas;
      } else {
        texto += fila[i];
      }
    }
    // Every record ends with finDeLinea, the last one too.
    texto += finDeLinea;
  }
  return texto;
}

}  // namespace intercambio
