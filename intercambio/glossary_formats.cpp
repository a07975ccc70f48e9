// SPDX-License-Identifier: GPL-3.0-or-later
#include "intercambio/glossary_formats.h"

#include "comun/windows1252.h"
#include "intercambio/delimited_text.h"
#include "intercambio/kvtml.h"
#include "intercambio/texto.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <array>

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

namespace {

QString desdeUtf16(QByteArrayView datos, QStringConverter::Encoding codificacion) {
  QStringDecoder utf16(codificacion, QStringDecoder::Flag::Stateless);
  QString texto = utf16(datos);
  // Half a surrogate pair is no character: written back as UTF-8 it would change.
  for (qsizetype i = 0; i < texto.size(); ++i) {
    if (texto[i].isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate())
      ++i;
    else if (texto[i].isSurrogate())
      texto[i] = QChar::ReplacementCharacter;
  }
  return texto;
}

enum class Anchura { Ocho, Utf16LE, Utf16BE, Utf32, ConCeros };

// Text in one byte a character, or UTF-8, has no NUL; in UTF-16 a Latin letter,
// a digit or a separator is its byte and a NUL, in UTF-32 its byte and three.
Anchura anchuraPorCeros(QByteArrayView datos) {
  const QByteArrayView inicio = datos.first(std::min<qsizetype>(datos.size(), 512));
  if (!inicio.contains('\0')) return Anchura::Ocho;
  const qsizetype muestra = inicio.size() & ~qsizetype{3};
  std::array<qsizetype, 4> ceros{};
  for (qsizetype i = 0; i < inicio.size(); ++i)
    if (inicio[i] == '\0') ++ceros[size_t(i % 4)];
  const qsizetype porColumna = muestra / 4;
  if (porColumna > 0 &&
      ((ceros[2] >= porColumna && ceros[3] >= porColumna) || (ceros[0] >= porColumna && ceros[1] >= porColumna)))
    return Anchura::Utf32;
  const qsizetype pares = ceros[0] + ceros[2];
  const qsizetype impares = ceros[1] + ceros[3];
  if (impares > 4 * pares) return Anchura::Utf16LE;
  if (pares > 4 * impares) return Anchura::Utf16BE;
  return Anchura::ConCeros;
}

}  // namespace

QString textoDeArchivo(QByteArrayView datos) {
  QString error;
  return textoDeArchivo(datos, error);
}

QString textoDeArchivo(QByteArrayView datos, QString& error) {
  error.clear();
  // Windows' editors save "Unicode" text as UTF-16 with its byte-order mark; other
  // programs leave the mark out.
  if (datos.startsWith("\xFF\xFE") && !datos.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)))
    return desdeUtf16(datos.sliced(2), QStringConverter::Utf16LE);
  if (datos.startsWith("\xFE\xFF")) return desdeUtf16(datos.sliced(2), QStringConverter::Utf16BE);
  switch (anchuraPorCeros(datos)) {
    case Anchura::Ocho:
      break;
    case Anchura::Utf16LE:
      return desdeUtf16(datos, QStringConverter::Utf16LE);
    case Anchura::Utf16BE:
      return desdeUtf16(datos, QStringConverter::Utf16BE);
    case Anchura::Utf32:
      error = Texto::tr(
          "El archivo está en UTF-32, que no se lee. Grábalo como UTF-8 o UTF-16 (en un editor de textos, "
          "«Guardar como» y la codificación) y ábrelo de nuevo.");
      return {};
    case Anchura::ConCeros:
      error = Texto::tr("El archivo tiene bytes nulos: no es texto, o está en una codificación que no se lee.");
      return {};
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
    GlosarioLeido glosario = desdeFilas(vocabulario.entradas, false);
    glosario.conDatosDeMas = vocabulario.conOtrosIdiomas;
    return glosario;
  }
  QString error;
  const QString contenido = textoDeArchivo(datos, error);
  if (!error.isEmpty()) return {{}, 0, 0, error};
  const TextoDelimitado texto = leeTextoDelimitado(contenido, separadorDe(formato), formato == Formato::TextoDeFichas);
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

namespace {

// A glossary of a thousand terms has a million and more characters: each is checked
// where it stands, and only one that does not fit becomes a string of its own.
bool cabeLaUnidad(QChar unidad) { return comun::cabeEnWindows1252(QStringView(&unidad, 1)); }

// Nearly every text: Latin-1 without its C1 controls and without a double quote, all
// of which a .DEF file holds as it stands. Sixteen units a step, with nothing left
// over inside the step, is a loop the compiler widens at -O2.
bool todoCabeEnDef(QStringView texto) {
  const auto noCabeTalCual = [](char16_t u) {
    return unsigned(u == u'"') | unsigned(char16_t(u - 0x80) < 0x20) | unsigned(u > 0xFF);
  };
  const char16_t* unidades = texto.utf16();
  const qsizetype n = texto.size();
  qsizetype i = 0;
  for (; i + 16 <= n; i += 16) {
    unsigned alguna = 0;
    for (qsizetype k = 0; k < 16; ++k) alguna |= noCabeTalCual(unidades[i + k]);
    if (alguna != 0) return false;
  }
  for (; i < n; ++i)
    if (noCabeTalCual(unidades[i])) return false;
  return true;
}

// A surrogate pair is one character.
qsizetype largoDelCaracter(const QString& texto, qsizetype i) {
  return texto[i].isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate() ? 2 : 1;
}

}  // namespace

QString parecidoEnWindows1252(const QString& caracter) {
  QString base;
  for (const QChar c : caracter.normalized(QString::NormalizationForm_KD))
    if (c.category() != QChar::Mark_NonSpacing && cabeLaUnidad(c)) base += c;
  if (!base.isEmpty()) return base;
  QString latino = comun::enLetrasLatinas(caracter, true);
  if (!latino.isEmpty() && latino != caracter) return latino;
  return QStringLiteral("?");
}

QString ajustaAWindows1252(const QString& texto, bool& cambiado) {
  cambiado = false;
  QString resultado;
  resultado.reserve(texto.size());
  for (qsizetype i = 0; i < texto.size();) {
    if (cabeLaUnidad(texto[i])) {
      resultado += texto[i++];
      continue;
    }
    cambiado = true;
    const qsizetype largo = largoDelCaracter(texto, i);
    resultado += parecidoEnWindows1252(texto.mid(i, largo));
    i += largo;
  }
  return resultado;
}

QStringList caracteresFueraDeDef(const QStringList& textos) {
  QStringList fuera;
  for (const QString& texto : textos) {
    if (todoCabeEnDef(texto)) continue;
    const QString letras = compuesto(texto);
    for (qsizetype i = 0; i < letras.size();) {
      if (letras[i] != QLatin1Char('"') && cabeLaUnidad(letras[i])) {
        ++i;
        continue;
      }
      const qsizetype largo = largoDelCaracter(letras, i);
      const QString caracter = letras.mid(i, largo);
      i += largo;
      if (!fuera.contains(caracter)) fuera.append(caracter);
    }
  }
  return fuera;
}

QString compuesto(const QString& texto) {
  // Latin-1 holds no combining marks: such a text, most of any glossary, is composed
  // already, and Qt would take it apart and put it together again to find that out.
  return QtPrivate::isLatin1(texto) ? texto : texto.normalized(QString::NormalizationForm_C);
}

QString ajustaADef(const QString& texto) {
  bool cambiado = false;
  return ajustaAWindows1252(compuesto(texto), cambiado).replace(QLatin1Char('"'), QLatin1Char('\''));
}

}  // namespace intercambio
