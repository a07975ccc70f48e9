// SPDX-License-Identifier: GPL-3.0-or-later
#include "intercambio/glossary_formats.h"

#include "comun/windows1252.h"
#include "intercambio/delimited_text.h"
#include "intercambio/kvtml.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace intercambio {

namespace {

// Header words as spreadsheets and flash-card programs name the two columns,
// compared without accents or letter case.
const QStringList PalabrasDeTermino = {
    QStringLiteral("termino"),  QStringLiteral("term"),    QStringLiteral("palabra"),  QStringLiteral("word"),
    QStringLiteral("front"),    QStringLiteral("anverso"), QStringLiteral("pregunta"), QStringLiteral("question"),
    QStringLiteral("concepto"), QStringLiteral("concept"),
};
const QStringList PalabrasDeDefinicion = {
    QStringLiteral("definicion"),  QStringLiteral("definition"), QStringLiteral("significado"),
    QStringLiteral("meaning"),     QStringLiteral("back"),       QStringLiteral("reverso"),
    QStringLiteral("respuesta"),   QStringLiteral("answer"),     QStringLiteral("traduccion"),
    QStringLiteral("translation"),
};

QString sinAcentos(const QString& texto) {
  QString resultado;
  for (const QChar c : texto.normalized(QString::NormalizationForm_D))
    if (c.category() != QChar::Mark_NonSpacing) resultado += c;
  return resultado.trimmed().toLower();
}

bool esCabecera(const QStringList& fila) {
  return fila.size() >= 2 && PalabrasDeTermino.contains(sinAcentos(fila[0])) &&
         PalabrasDeDefinicion.contains(sinAcentos(fila[1]));
}

QString conCRLF(QString texto) {
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return texto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

bool vacia(const QStringList& fila) {
  for (const QString& campo : fila)
    if (!campo.isEmpty()) return false;
  return true;
}

GlosarioLeido desdeFilas(const QList<QStringList>& filas, bool puedeTenerCabecera) {
  GlosarioLeido glosario;
  for (qsizetype i = 0; i < filas.size(); ++i) {
    const QStringList& fila = filas[i];
    if (vacia(fila) || (puedeTenerCabecera && i == 0 && esCabecera(fila))) continue;
    if (fila[0].trimmed().isEmpty()) {
      ++glosario.sinTermino;
      continue;
    }
    bool deMas = false;
    for (qsizetype c = 2; c < fila.size(); ++c) deMas = deMas || !fila[c].isEmpty();
    if (deMas) ++glosario.conDatosDeMas;
    glosario.entradas.append({conCRLF(fila[0]), conCRLF(fila.value(1))});
  }
  return glosario;
}

QChar separadorDe(Formato formato) { return formato == Formato::Csv ? QLatin1Char(',') : QLatin1Char('\t'); }

}  // namespace

Formato formatoDeArchivo(const QString& nombre) {
  const QString extension = QFileInfo(nombre).suffix().toLower();
  if (extension == QLatin1String("kvtml")) return Formato::Kvtml;
  if (extension == QLatin1String("csv")) return Formato::Csv;
  if (extension == QLatin1String("tsv") || extension == QLatin1String("tab")) return Formato::Tabulado;
  if (extension == QLatin1String("txt")) return Formato::TextoDeFichas;
  return Formato::Definiciones;
}

QString extensionDe(Formato formato) {
  switch (formato) {
    case Formato::Definiciones:
      return QStringLiteral("def");
    case Formato::Kvtml:
      return QStringLiteral("kvtml");
    case Formato::Csv:
      return QStringLiteral("csv");
    case Formato::Tabulado:
      return QStringLiteral("tsv");
    case Formato::TextoDeFichas:
      return QStringLiteral("txt");
  }
  return {};
}

QString textoDeArchivo(QByteArrayView datos) {
  // Windows' editors save "Unicode" text as UTF-16, always with its byte-order mark.
  for (const auto codificacion : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
    const QByteArrayView marca = codificacion == QStringConverter::Utf16LE ? "\xFF\xFE" : "\xFE\xFF";
    if (datos.startsWith(marca)) {
      QStringDecoder utf16(codificacion, QStringDecoder::Flag::Stateless);
      QString texto = utf16(datos.sliced(2));
      // Half a surrogate pair is no character: written back as UTF-8 it would change.
      for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i].isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate())
          ++i;
        else if (texto[i].isSurrogate())
          texto[i] = QChar::ReplacementCharacter;
      }
      return texto;
    }
  }
  if (datos.startsWith("\xEF\xBB\xBF")) datos = datos.sliced(3);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString texto = utf8(datos);
  if (!utf8.hasError()) return texto;
  return comun::desdeWindows1252(datos);
}

GlosarioLeido leeGlosario(QByteArrayView datos, Formato formato) {
  if (formato == Formato::Kvtml) {
    const VocabularioKvtml vocabulario = leeKvtml(datos);
    if (!vocabulario.error.isEmpty()) return {{}, 0, 0, vocabulario.error};
    QList<QStringList> filas = vocabulario.entradas;
    return desdeFilas(filas, false);
  }
  const TextoDelimitado texto =
      leeTextoDelimitado(textoDeArchivo(datos), separadorDe(formato), formato == Formato::TextoDeFichas);
  if (!texto.error.isEmpty()) return {{}, 0, 0, texto.error};
  return desdeFilas(texto.filas, !texto.columnasNombradas);
}

QByteArray escribeGlosario(const QList<Par>& entradas, Formato formato, const QString& titulo) {
  QList<QStringList> filas;
  for (const Par& par : entradas) filas.append({par.termino, par.definicion});
  const QStringList columnas = {QStringLiteral("Término"), QStringLiteral("Definición")};
  if (formato == Formato::Kvtml) return escribeKvtml(titulo, columnas, filas);
  // Each names its columns, so that a first entry that reads like a header line
  // ("Término", "Definición") comes back as an entry. Spreadsheets end CSV records
  // with CR LF and take a CSV file for UTF-8 only when it begins with a byte-order
  // mark; flash-card programs write LF, no mark, and their settings as comments.
  switch (formato) {
    case Formato::Csv:
      filas.prepend(columnas);
      return "\xEF\xBB\xBF" + escribeTextoDelimitado(filas, QLatin1Char(','), QStringLiteral("\r\n")).toUtf8();
    case Formato::TextoDeFichas:
      return "#separator:tab\n#html:false\n#columns:" + columnas.join(QLatin1Char('\t')).toUtf8() + '\n' +
             escribeTextoDelimitado(filas, QLatin1Char('\t'), QStringLiteral("\n")).toUtf8();
    default:
      filas.prepend(columnas);
      return escribeTextoDelimitado(filas, QLatin1Char('\t'), QStringLiteral("\n")).toUtf8();
  }
}

QString ajustaAWindows1252(const QString& texto, bool& cambiado) {
  cambiado = false;
  QString resultado;
  resultado.reserve(texto.size());
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const qsizetype largo = texto[i].isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate() ? 2 : 1;
    const QString caracter = texto.mid(i, largo);
    i += largo - 1;
    if (largo == 1 && !(comun::aWindows1252(caracter) == "?" && caracter != QLatin1String("?"))) {
      resultado += caracter;
      continue;
    }
    cambiado = true;
    QString base;
    for (const QChar c : caracter.normalized(QString::NormalizationForm_KD))
      if (c.category() != QChar::Mark_NonSpacing && comun::aWindows1252(QString(c)) != "?") base += c;
    resultado += base.isEmpty() ? QStringLiteral("?") : base;
  }
  return resultado;
}

}  // namespace intercambio
