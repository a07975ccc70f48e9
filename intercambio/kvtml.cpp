// SPDX-License-Identifier: GPL-3.0-or-later
#include "intercambio/kvtml.h"

#include "intercambio/texto.h"

#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <array>

namespace intercambio {

namespace {

// A glossary has two sides: the texts of the file's first two languages, in the
// order the header names them (or translations first bring them). Only those two
// identifiers are kept, whatever else the file names: a column per language in
// every entry would grow with the square of a file that names a new one per entry.
struct Lados {
  QString primero;
  QString segundo;
  bool lleno() const { return !primero.isNull() && !segundo.isNull(); }
  // 0 or 1 for a side, -1 for any other language.
  int de(const QString& id) const {
    if (id == primero) return 0;
    if (id == segundo) return 1;
    return -1;
  }
  void anota(const QString& id) {
    if (de(id) >= 0) return;
    if (primero.isNull())
      primero = id;
    else if (segundo.isNull())
      segundo = id;
  }
};

struct Lectura {
  Lados lados;
  // Every language the file names, for the count alone.
  QSet<QString> idiomas;
  struct Entrada {
    std::array<QString, 2> textos;
    // The first side's comment: a vocabulary of one language gives its hint there.
    QString comentario;
    bool otroIdioma = false;
  };
  QList<Entrada> entradas;

  void anotaIdioma(const QString& id) {
    idiomas.insert(id);
    lados.anota(id);
  }
};

void leeIdentificadores(QXmlStreamReader& xml, Lectura& lectura) {
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("identifier"))
      lectura.anotaIdioma(xml.attributes().value(QLatin1String("id")).toString());
    xml.skipCurrentElement();
  }
}

// The characters inside the element, those of elements nested in it included.
// Read in a loop, not recursively: a file may nest elements thousands deep.
QString textoDelElemento(QXmlStreamReader& xml) {
  QString texto;
  for (int profundidad = 1; profundidad > 0 && !xml.atEnd();) {
    switch (xml.readNext()) {
      case QXmlStreamReader::StartElement:
        ++profundidad;
        break;
      case QXmlStreamReader::EndElement:
        --profundidad;
        break;
      case QXmlStreamReader::Characters:
      case QXmlStreamReader::EntityReference:
        texto += xml.text();
        break;
      default:
        break;
    }
  }
  return texto;
}

// The text of a translation is its own <text>; conjugations and the like hold
// texts of their own that are not the word, and its <comment> is a note on it.
void leeTraduccion(QXmlStreamReader& xml, QString& texto, QString& comentario) {
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("text"))
      texto = textoDelElemento(xml);
    else if (xml.name() == QLatin1String("comment"))
      comentario = textoDelElemento(xml);
    else
      xml.skipCurrentElement();
  }
}

void leeEntradas(QXmlStreamReader& xml, Lectura& lectura) {
  while (xml.readNextStartElement()) {
    if (xml.name() != QLatin1String("entry")) {
      xml.skipCurrentElement();
      continue;
    }
    Lectura::Entrada entrada;
    while (xml.readNextStartElement()) {
      if (xml.name() != QLatin1String("translation")) {
        xml.skipCurrentElement();
        continue;
      }
      // A translation whose language the header does not name may still be a side.
      const QString id = xml.attributes().value(QLatin1String("id")).toString();
      lectura.anotaIdioma(id);
      QString texto;
      QString comentario;
      leeTraduccion(xml, texto, comentario);
      const int lado = lectura.lados.de(id);
      if (lado >= 0) {
        entrada.textos[lado] = texto;
        if (lado == 0) entrada.comentario = comentario;
      } else {
        entrada.otroIdioma = entrada.otroIdioma || !texto.isEmpty();
      }
    }
    lectura.entradas.append(entrada);
  }
}

// KVTML 1, as KVocTrain wrote it: each <e> holds the original in <o> and a
// translation in each <t>.
void leeEntradaVersionUno(QXmlStreamReader& xml, Lectura& lectura) {
  Lectura::Entrada entrada;
  int traducciones = 0;
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("o")) {
      lectura.anotaIdioma(QStringLiteral("o"));
      entrada.textos[0] = textoDelElemento(xml);
    } else if (xml.name() == QLatin1String("t")) {
      const QString texto = textoDelElemento(xml);
      lectura.anotaIdioma(QStringLiteral("t") + QString::number(traducciones));
      if (traducciones++ == 0)
        entrada.textos[1] = texto;
      else
        entrada.otroIdioma = entrada.otroIdioma || !texto.isEmpty();
    } else {
      xml.skipCurrentElement();
    }
  }
  lectura.entradas.append(entrada);
}

// XML turns every line break into LF; a glossary's definitions break lines with CR LF.
QString conCRLFDeXml(QString texto) {
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return texto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// XML 1.0 cannot hold the control characters below the space but tab and line
// breaks, nor half a surrogate pair; a reader would refuse the whole file.
QString paraXml(QString texto) {
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const char16_t c = texto[i].unicode();
    const bool parCompleto = QChar::isHighSurrogate(c) && i + 1 < texto.size() && texto[i + 1].isLowSurrogate();
    if (parCompleto) {
      ++i;
    } else if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || QChar::isSurrogate(c) || c == 0xFFFE ||
               c == 0xFFFF) {
      texto[i] = QLatin1Char(' ');
    }
  }
  return texto;
}

// What is wrong with the XML, in the user's words: Qt's own texts are English.
QString errorXml(const QXmlStreamReader& xml) {
  QString causa;
  switch (xml.error()) {
    case QXmlStreamReader::PrematureEndOfDocumentError:
      causa = Texto::tr("el archivo se termina antes de tiempo");
      break;
    case QXmlStreamReader::NotWellFormedError:
      causa = Texto::tr("el XML está mal formado");
      break;
    case QXmlStreamReader::UnexpectedElementError:
      causa = Texto::tr("hay un elemento inesperado");
      break;
    default:
      causa = Texto::tr("no se puede leer");
      break;
  }
  return Texto::tr("El archivo no es XML válido (línea %1): %2.").arg(xml.lineNumber()).arg(causa);
}

}  // namespace

VocabularioKvtml leeKvtml(QByteArrayView datos) {
  QXmlStreamReader xml(datos.toByteArray());
  VocabularioKvtml vocabulario;
  if (!xml.readNextStartElement() || xml.name() != QLatin1String("kvtml")) {
    vocabulario.error = xml.hasError() ? errorXml(xml) : Texto::tr("El archivo no es un vocabulario KVTML.");
    return vocabulario;
  }
  const QStringView version = xml.attributes().value(QLatin1String("version"));
  if (!version.isEmpty() && !version.startsWith(QLatin1Char('2')) && !version.startsWith(QLatin1Char('1'))) {
    vocabulario.error = Texto::tr("El archivo es KVTML %1; solo se leen archivos KVTML 1 y 2.").arg(version);
    return vocabulario;
  }
  Lectura lectura;
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("identifiers"))
      leeIdentificadores(xml, lectura);
    else if (xml.name() == QLatin1String("entries"))
      leeEntradas(xml, lectura);
    else if (xml.name() == QLatin1String("e"))
      leeEntradaVersionUno(xml, lectura);
    else
      xml.skipCurrentElement();
  }
  // Anything after the root, and a root that never closes, are errors too.
  while (!xml.atEnd()) xml.readNext();
  if (xml.hasError()) {
    vocabulario.error = errorXml(xml);
    return vocabulario;
  }
  vocabulario.idiomas = int(lectura.idiomas.size());
  // A vocabulary of one language (a word game's list) explains each word in its
  // comment: that is what a quiz can show for it.
  const bool unSoloIdioma = lectura.idiomas.size() <= 1;
  vocabulario.entradas.reserve(lectura.entradas.size());
  for (const Lectura::Entrada& entrada : lectura.entradas) {
    const QString& segundo = unSoloIdioma ? entrada.comentario : entrada.textos[1];
    vocabulario.entradas.append({conCRLFDeXml(entrada.textos[0]), conCRLFDeXml(segundo)});
    vocabulario.conOtrosIdiomas += entrada.otroIdioma ? 1 : 0;
  }
  return vocabulario;
}

QByteArray escribeKvtml(const QString& titulo, const QStringList& idiomas, const QList<QStringList>& entradas) {
  QByteArray datos;
  QXmlStreamWriter xml(&datos);
  xml.setAutoFormatting(true);
  xml.writeStartDocument();
  xml.writeDTD(QStringLiteral(R"(<!DOCTYPE kvtml PUBLIC "kvtml2.dtd" "http://edu.kde.org/kvtml/kvtml2.dtd">)"));
  xml.writeStartElement(QStringLiteral("kvtml"));
  xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
  xml.writeStartElement(QStringLiteral("information"));
  xml.writeTextElement(QStringLiteral("generator"), QStringLiteral("Zuvovidodara"));
  xml.writeTextElement(QStringLiteral("title"), paraXml(titulo));
  xml.writeEndElement();
  xml.writeStartElement(QStringLiteral("identifiers"));
  for (qsizetype i = 0; i < idiomas.size(); ++i) {
    xml.writeStartElement(QStringLiteral("identifier"));
    xml.writeAttribute(QStringLiteral("id"), QString::number(i));
    xml.writeTextElement(QStringLiteral("name"), paraXml(idiomas[i]));
    xml.writeEndElement();
  }
  xml.writeEndElement();
  xml.writeStartElement(QStringLiteral("entries"));
  for (qsizetype e = 0; e < entradas.size(); ++e) {
    xml.writeStartElement(QStringLiteral("entry"));
    xml.writeAttribute(QStringLiteral("id"), QString::number(e));
    for (qsizetype i = 0; i < idiomas.size(); ++i) {
      xml.writeStartElement(QStringLiteral("translation"));
      xml.writeAttribute(QStringLiteral("id"), QString::number(i));
      xml.writeTextElement(QStringLiteral("text"), paraXml(entradas[e].value(i)));
      xml.writeEndElement();
    }
    xml.writeEndElement();
  }
  xml.writeEndElement();
  // The vocabulary programs practise the entries of a lesson; one lesson holds them all.
  xml.writeStartElement(QStringLiteral("lessons"));
  xml.writeStartElement(QStringLiteral("container"));
  xml.writeTextElement(QStringLiteral("name"), paraXml(titulo));
  xml.writeTextElement(QStringLiteral("inpractice"), QStringLiteral("true"));
  for (qsizetype e = 0; e < entradas.size(); ++e) {
    xml.writeEmptyElement(QStringLiteral("entry"));
    xml.writeAttribute(QStringLiteral("id"), QString::number(e));
  }
  xml.writeEndElement();
  xml.writeEndElement();
  xml.writeEndDocument();
  return datos;
}

}  // namespace intercambio
