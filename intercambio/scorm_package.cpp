// SPDX-License-Identifier: GPL-3.0-or-later
#include "intercambio/scorm_package.h"

#include "intercambio/lesson_package.h"

#include <QXmlStreamWriter>
#include <algorithm>

namespace intercambio {

namespace {

// The launch page's name, used as the resource's href, as its one file entry, and as its name
// inside the zip.
const QString PaginaDeInicio = QStringLiteral("index.html");

// An identifier is an XML name: no space, and a letter or '_' first.
QString nombreXml(const QString& texto) {
  // Only ASCII letters, digits, '.', '-' and '_' survive; each other character becomes one '_'.
  // For example, "3º curso" gives "3__curso", which then takes the prefix.
  QString nombre;
  for (const QChar c : texto) {
    const bool vale = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                      (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                      (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringView(u".-_").contains(c);
    nombre += vale ? c : QLatin1Char('_');
  }
  // An empty identifier, or one that begins with a digit, '.' or '-', gets the prefix; an empty
  // one becomes the prefix alone.
  if (nombre.isEmpty() || !(nombre[0].isLetter() || nombre[0] == QLatin1Char('_')))
    nombre.prepend(QStringLiteral("brisoll_"));
  return nombre;
}

}  // namespace

// One organization holding one item, which points at one resource: the fixed identifiers
// "organizacion", "elemento" and "recurso" tie them together.
QByteArray escribeManifiestoScorm(const PaqueteScorm& paquete) {
  QByteArray xml;
  QXmlStreamWriter w(&xml);
  w.setAutoFormatting(true);
  w.setAutoFormattingIndent(2);
  w.writeStartDocument();
  w.writeStartElement(QStringLiteral("manifest"));
  w.writeAttribute(QStringLiteral("identifier"), nombreXml(paquete.identificador));
  w.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
  w.writeDefaultNamespace(QStringLiteral("http://www.imsproject.org/xsd/imscp_rootv1p1p2"));
  w.writeNamespace(QStringLiteral("http://www.adlnet.org/xsd/adlcp_rootv1p2"), QStringLiteral("adlcp"));
  w.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));
  w.writeAttribute(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("schemaLocation"),
                   QStringLiteral("http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd "
                                  "http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 imsmd_rootv1p2p1.xsd "
                                  "http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd"));
  w.writeStartElement(QStringLiteral("metadata"));
  w.writeTextElement(QStringLiteral("schema"), QStringLiteral("ADL SCORM"));
  w.writeTextElement(QStringLiteral("schemaversion"), QStringLiteral("1.2"));
  w.writeEndElement();

  w.writeStartElement(QStringLiteral("organizations"));
  // The default must match the organization's identifier below, and the item's identifierref must
  // match the resource's identifier.
  w.writeAttribute(QStringLiteral("default"), QStringLiteral("organizacion"));
  w.writeStartElement(QStringLiteral("organization"));
  w.writeAttribute(QStringLiteral("identifier"), QStringLiteral("organizacion"));
  w.writeTextElement(QStringLiteral("title"), paquete.titulo);
  w.writeStartElement(QStringLiteral("item"));
  w.writeAttribute(QStringLiteral("identifier"), QStringLiteral("elemento"));
  w.writeAttribute(QStringLiteral("identifierref"), QStringLiteral("recurso"));
  w.writeAttribute(QStringLiteral("isvisible"), QStringLiteral("true"));
  w.writeTextElement(QStringLiteral("title"), paquete.titulo);
  // Out-of-range values are clamped, so 150 gives 100 and −5 gives 0.
  w.writeTextElement(QStringLiteral("http://www.adlnet.org/xsd/adlcp_rootv1p2"), QStringLiteral("masteryscore"),
                     QString::number(std::clamp(paquete.aprobado, 0, 100)));
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndElement();

  w.writeStartElement(QStringLiteral("resources"));
  w.writeStartElement(QStringLiteral("resource"));
  w.writeAttribute(QStringLiteral("identifier"), QStringLiteral("recurso"));
  w.writeAttribute(QStringLiteral("type"), QStringLiteral("webcontent"));
  w.writeAttribute(QStringLiteral("http://www.adlnet.org/xsd/adlcp_rootv1p2"), QStringLiteral("scormtype"),
                   QStringLiteral("sco"));
  w.writeAttribute(QStringLiteral("href"), PaginaDeInicio);
  w.writeEmptyElement(QStringLiteral("file"));
  w.writeAttribute(QStringLiteral("href"), PaginaDeInicio);
  w.writeEndElement();
  w.writeEndElement();

  w.writeEndElement();
  w.writeEndDocument();
  return xml;
}

QString escribePaqueteScorm(const QString& zip, const PaqueteScorm& paquete) {
  // The manifest must sit at the archive root under exactly this name for a SCORM player to find
  // it; escribeZip's message, or its empty result, is passed on as is.
  return escribeZip(
      zip, {{QStringLiteral("imsmanifest.xml"), escribeManifiestoScorm(paquete)}, {PaginaDeInicio, paquete.pagina}});
}

}  // namespace intercambio
