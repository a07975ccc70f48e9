// SPDX-License-Identifier: GPL-3.0-or-later
#include "intercambio/kvtml.h"

#include "intercambio/texto.h"

#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>

namespace intercambio {

namespace {

using Columnas = QHash<QString, int>;

constexpr int IdiomasRellenados = 64;

void leeIdentificadores(QXmlStreamReader& xml, Columnas& columnas) {
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("identifier")) {
      const QString id = xml.attributes().value(QLatin1String("id")).toString();
      if (!columnas.contains(id)) columnas.insert(id, int(columnas.size()));
    }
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

// The text of a translation is its own <text>; comments, conjugations and the
// like hold texts of their own that are not the word.
QString leeTraduccion(QXmlStreamReader& xml) {
  QString texto;
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("text"))
      texto = textoDelElemento(xml);
    else
      xml.skipCurrentElement();
  }
  return texto;
}

void leeEntradas(QXmlStreamReader& xml, Columnas& columnas, QList<QHash<int, QString>>& entradas) {
  while (xml.readNextStartElement()) {
    if (xml.name() != QLatin1String("entry")) {
      xml.skipCurrentElement();
      continue;
    }
    QHash<int, QString> entrada;
    while (xml.readNextStartElement()) {
      if (xml.name() != QLatin1String("translation")) {
        xml.skipCurrentElement();
        continue;
      }
      const QString id = xml.attributes().value(QLatin1String("id")).toString();
      // A translation whose language the header does not name still has its column.
      if (!columnas.contains(id)) columnas.insert(id, int(columnas.size()));
      entrada.insert(columnas.value(id), leeTraduccion(xml));
    }
    entradas.append(entrada);
  }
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
  if (!version.isEmpty() && !version.startsWith(QLatin1Char('2'))) {
    vocabulario.error = Texto::tr("El archivo es KVTML %1; solo se leen archivos KVTML 2.0.").arg(version);
    return vocabulario;
  }
  Columnas columnas;
  QList<QHash<int, QString>> entradas;
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("identifiers"))
      leeIdentificadores(xml, columnas);
    else if (xml.name() == QLatin1String("entries"))
      leeEntradas(xml, columnas, entradas);
    else
      xml.skipCurrentElement();
  }
  // Anything after the root, and a root that never closes, are errors too.
  while (!xml.atEnd()) xml.readNext();
  if (xml.hasError()) {
    vocabulario.error = errorXml(xml);
    return vocabulario;
  }
  vocabulario.idiomas = int(columnas.size());
  for (const auto& entrada : entradas) {
    // Padded to the languages named, up to a few dozen: a file naming thousands
    // would otherwise hold an empty text for each of them in every entry.
    int hasta = std::min(vocabulario.idiomas, IdiomasRellenados);
    for (auto i = entrada.cbegin(); i != entrada.cend(); ++i) hasta = std::max(hasta, i.key() + 1);
    QStringList textos;
    textos.reserve(hasta);
    for (int i = 0; i < hasta; ++i) textos.append(conCRLFDeXml(entrada.value(i)));
    vocabulario.entradas.append(textos);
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
