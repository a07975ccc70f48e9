// SPDX-License-Identifier: GPL-3.0-or-later
#include "intercambio/moodle_question.h"

#include "comun/archivo_zonas.h"

#include "comun/bounded_read.h"
#include "comun/lamina.h"
#include "comun/points_file.h"
#include "intercambio/glossary_formats.h"
#include "intercambio/texto.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QMap>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>

namespace intercambio {

namespace {

// As many points as the program reads from a points file.
constexpr qint64 TamanoMaximoImagen = qint64{256} * 1024 * 1024;
// A question file carries its picture in base64: a third larger than the picture.
constexpr qint64 TamanoMaximoXml = TamanoMaximoImagen / 3 * 4 + qint64{16} * 1024 * 1024;

// Escapes &, <, > and quotes, so the text stays literal once Moodle shows it as HTML; textoDeHtml
// turns these entities back.
QString textoEnHtml(const QString& texto) { return texto.toHtmlEscaped(); }

// Moodle keeps a marker's text and the question's as HTML; the program keeps plain text.
QString textoDeHtml(const QString& html) {
  // Tags that end a line or a paragraph become a space before the other tags are removed;
  // otherwise "<p>uno</p><p>dos</p>" would join into "unodos" instead of "uno dos".
  static const QRegularExpression saltos(QStringLiteral("<\\s*(br|/p|/div|/li)\\b[^>]*>"),
                                         QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression etiquetas(QStringLiteral("<[^>]*>"));
  // Decimal references of up to 7 digits, hexadecimal ones of up to 6, or a named entity made only
  // of letters.
  static const QRegularExpression entidades(QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[a-zA-Z]+);"));
  static const QRegularExpression blancos(QStringLiteral("\\s+"));
  QString texto = html;
  texto.replace(saltos, QStringLiteral(" "));
  texto.remove(etiquetas);
  // Only these six names are decoded; any other named entity stays in the text as it was written.
  static const QHash<QString, QString> nombradas{
      {QStringLiteral("amp"), QStringLiteral("&")},  {QStringLiteral("lt"), QStringLiteral("<")},
      {QStringLiteral("gt"), QStringLiteral(">")},   {QStringLiteral("quot"), QStringLiteral("\"")},
      {QStringLiteral("apos"), QStringLiteral("'")}, {QStringLiteral("nbsp"), QStringLiteral(" ")},
  };
  // The plain text is built in one pass over the matches, so a decoded value is never decoded
  // again: "&amp;lt;" becomes "&lt;", not "<".
  QString claro;
  qsizetype desde = 0;
  for (auto it = entidades.globalMatch(texto); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    claro += texto.mid(desde, m.capturedStart() - desde);
    const QString clave = m.captured(1);
    QString valor = m.captured(0);
    if (clave.startsWith(QLatin1Char('#'))) {
      bool bien = false;
      const bool hexadecimal = clave.size() > 1 && (clave[1] == QLatin1Char('x') || clave[1] == QLatin1Char('X'));
      const uint codigo = hexadecimal ? clave.mid(2).toUInt(&bien, 16) : clave.mid(1).toUInt(&bien, 10);
      // A code of 0, above 0x10FFFF, or in the surrogate range keeps its entity text unchanged.
      // For example, "&#x41;" becomes "A", but "&#55296;" stays as written.
      if (bien && codigo > 0 && codigo <= 0x10FFFF && !(codigo >= 0xD800 && codigo <= 0xDFFF)) {
        const char32_t caracter = codigo;
        valor = QString::fromUcs4(&caracter, 1);
      }
    } else if (nombradas.contains(clave)) {
      valor = nombradas.value(clave);
    }
    claro += valor;
    desde = m.capturedEnd();
  }
  claro += texto.mid(desde);
  return claro.replace(blancos, QStringLiteral(" ")).trimmed();
}

// ---- Reading ----

struct Arrastre {
  // A drag item's text, kept in a map under its <no>.
  QString texto;
};

// A drop zone as it reads from the file: its number, the raw shape and coordinate strings, and the
// number of the drag item it expects.
struct Suelta {
  int numero = 0;
  QString forma;
  QString coordenadas;
  int eleccion = 0;
};

int numeroDe(const QString& texto) {
  bool bien = false;
  const int n = texto.trimmed().toInt(&bien);
  return bien ? n : 0;
}

// The text of a <text> child, or of the element itself.
QString textoDeHijo(QXmlStreamReader& xml) {
  // Reads the children up to the end of the current element, skipping all but <text>. When there
  // are several <text> children the last one wins, and with none the result is empty.
  QString texto;
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("text"))
      texto = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    else
      xml.skipCurrentElement();
  }
  return texto;
}

// Expects the reader on a <question> start and consumes it up to its end tag. Drags go into a map
// by number and drops into a list; only once the whole question is read is each drop paired with
// its drag's text.
void leePregunta(QXmlStreamReader& xml, LecturaDeMoodle& lectura) {
  PreguntaDeMoodle pregunta;
  QMap<int, Arrastre> arrastres;
  QList<Suelta> sueltas;
  while (xml.readNextStartElement()) {
    const QStringView nombre = xml.name();
    if (nombre == QLatin1String("name")) {
      // A question's name is plain text, unlike its other texts.
      pregunta.nombre = textoDeHijo(xml).simplified();
    } else if (nombre == QLatin1String("questiontext")) {
      pregunta.enunciado = textoDeHtml(textoDeHijo(xml));
    } else if (nombre == QLatin1String("file") && pregunta.imagen.isEmpty()) {
      pregunta.archivoImagen = xml.attributes().value(QLatin1String("name")).toString();
      // The default base64 decoding skips characters outside the alphabet, such as the line breaks
      // Moodle puts in long data.
      pregunta.imagen = QByteArray::fromBase64(xml.readElementText().toLatin1());
    } else if (nombre == QLatin1String("drag")) {
      int numero = 0;
      Arrastre arrastre;
      while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("no"))
          numero = numeroDe(xml.readElementText());
        else if (xml.name() == QLatin1String("text"))
          arrastre.texto = textoDeHtml(xml.readElementText(QXmlStreamReader::IncludeChildElements));
        else
          xml.skipCurrentElement();
      }
      // If two drags share a number, the later one replaces the earlier.
      if (numero > 0) arrastres.insert(numero, arrastre);
    } else if (nombre == QLatin1String("drop")) {
      Suelta suelta;
      while (xml.readNextStartElement()) {
        const QStringView campo = xml.name();
        if (campo == QLatin1String("no"))
          suelta.numero = numeroDe(xml.readElementText());
        else if (campo == QLatin1String("shape"))
          suelta.forma = xml.readElementText();
        else if (campo == QLatin1String("coords"))
          suelta.coordenadas = xml.readElementText();
        else if (campo == QLatin1String("choice"))
          suelta.eleccion = numeroDe(xml.readElementText());
        else
          xml.skipCurrentElement();
      }
      // Every drop is kept, even with a missing number or fields; Figura::lee decides below
      // whether its shape can be used.
      sueltas.append(suelta);
    } else {
      xml.skipCurrentElement();
    }
  }
  // After a parse error nothing is added; leeMoodleXml then reports the error and drops every
  // question.
  if (xml.hasError()) return;
  // Marks follow the drops' numbers, whatever order the file lists them in: drops numbered 3, 1, 2
  // give marks in the order 1, 2, 3. Equal numbers keep their file order.
  std::stable_sort(sueltas.begin(), sueltas.end(),
                   [](const Suelta& a, const Suelta& b) { return a.numero < b.numero; });
  // The title is used only in the warnings below.
  const QString titulo = pregunta.nombre.isEmpty() ? Texto::tr("(sin nombre)") : pregunta.nombre;
  for (const Suelta& suelta : sueltas) {
    // A drop whose choice matches no drag number is reported and left out; the rest of the
    // question still loads.
    if (!arrastres.contains(suelta.eleccion)) {
      lectura.avisos << Texto::tr("%1: la zona %2 no lleva a ningún marcador.").arg(titulo).arg(suelta.numero);
      continue;
    }
    QString porQue;
    const std::optional<comun::Figura> zona = comun::Figura::lee(suelta.forma, suelta.coordenadas, &porQue);
    if (!zona) {
      lectura.avisos << Texto::tr("%1: la zona %2 no se ha leído: %3.").arg(titulo).arg(suelta.numero).arg(porQue);
      continue;
    }
    // One drag may serve several drops; each drop becomes its own mark carrying the same name.
    QString etiqueta = arrastres.value(suelta.eleccion).texto;
    pregunta.marcas.append({etiqueta, *zona});
  }
  // The question is added even when no mark survived.
  lectura.preguntas.append(pregunta);
}

// ---- The pictures ----

QByteArray codificaImagen(const QImage& imagen, const char* formato) {
  // Encodes into memory, with no file involved. An empty result means the writer failed.
  QByteArray datos;
  QBuffer buffer(&datos);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter escritor(&buffer, formato);
  // Only JPEG takes a quality setting; any other format is written with the writer's defaults.
  if (qstrcmp(formato, "jpeg") == 0) escritor.setQuality(90);
  if (!escritor.write(imagen)) return {};
  return datos;
}

// The JPEG start-of-image marker and the two GIF signatures; these checks look only at the bytes,
// never at a file name.
bool esJpeg(const QByteArray& datos) { return datos.startsWith("\xFF\xD8"); }
bool esGif(const QByteArray& datos) { return datos.startsWith("GIF87a") || datos.startsWith("GIF89a"); }

// A name a file can take on any system: no folder, no character Windows forbids.
QString nombreDeArchivo(const QString& texto) {
  // Control characters and the characters reserved on Windows each become '_'. For example,
  // "a/b?." becomes "a_b_." and then "a_b_" once its trailing dot is dropped.
  QString nombre;
  for (const QChar c : texto) {
    const bool prohibido = c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c);
    nombre += prohibido ? QLatin1Char('_') : c;
  }
  // Trimmed before the cut to 80 characters, and again after the dots are stripped, so "  . x"
  // ends as "x".
  nombre = nombre.trimmed().left(80);
  while (nombre.startsWith(QLatin1Char('.'))) nombre.remove(0, 1);
  while (nombre.endsWith(QLatin1Char('.'))) nombre.chop(1);
  // A name that is empty, or was only dots and spaces, falls back to the translated word for
  // "question".
  return nombre.trimmed().isEmpty() ? Texto::tr("pregunta") : nombre.trimmed();
}

// A name the points file can hold, and that reads as a plain point: a leading '*'
// would make it a link.
QString nombreDePunto(const QString& texto, int numero) {
  // After ajustaADef, any leading '*' is stripped, repeatedly and with the spaces between them, so
  // "* *Río" becomes "Río".
  QString nombre = ajustaADef(texto).trimmed();
  while (nombre.startsWith(QLatin1Char('*'))) nombre = nombre.mid(1).trimmed();
  nombre = nombre.left(comun::LargoMaximoNombre);
  // An empty name becomes "Marcador N", where N is the mark's position in the question counting
  // from 1.
  return nombre.isEmpty() ? Texto::tr("Marcador %1").arg(numero) : nombre;
}

QString guarda(const QString& ruta, const QByteArray& datos) {
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed save
  // leaves any earlier file at the path as it was. Returns an empty string on success, otherwise
  // the message for the user.
  QSaveFile archivo(ruta);
  if (!archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || archivo.write(datos) != datos.size() ||
      !archivo.commit())
    return Texto::tr("No se ha podido guardar %1: %2").arg(ruta, archivo.errorString());
  return {};
}

// A base name counts as taken if any of the picture, points, zones or DEF files with that base
// exists, so a new picture never lands beside another picture's companion files.
bool algunoExiste(const QDir& carpeta, const QString& base) {
  for (const char* extension : {".jpg", ".gif", ".PTS", ".ZON", ".DEF"})
    if (QFileInfo::exists(carpeta.filePath(base + QLatin1String(extension)))) return true;
  return false;
}

}  // namespace

// Each question gets the fixed Moodle fields, its picture inline as base64, then one <drag> per
// distinct mark name and one <drop> per mark.
QByteArray escribeMoodleXml(const QList<PreguntaDeMoodle>& preguntas) {
  QByteArray xml;
  QXmlStreamWriter w(&xml);
  w.setAutoFormatting(true);
  w.setAutoFormattingIndent(2);
  w.writeStartDocument();
  w.writeStartElement(QStringLiteral("quiz"));
  for (const PreguntaDeMoodle& pregunta : preguntas) {
    w.writeStartElement(QStringLiteral("question"));
    w.writeAttribute(QStringLiteral("type"), QStringLiteral("ddmarker"));
    w.writeStartElement(QStringLiteral("name"));
    w.writeTextElement(QStringLiteral("text"), pregunta.nombre);
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("questiontext"));
    w.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    // The enunciado is escaped, wrapped in <p>, and then escaped again by the XML writer as
    // character data. For example, "a<b" becomes "<p>a&lt;b</p>" inside the <text> element, and
    // textoDeHtml undoes both layers on reading.
    w.writeTextElement(QStringLiteral("text"), QStringLiteral("<p>%1</p>").arg(textoEnHtml(pregunta.enunciado)));
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("generalfeedback"));
    w.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    w.writeTextElement(QStringLiteral("text"), QString());
    w.writeEndElement();
    w.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
    w.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
    w.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
    w.writeEmptyElement(QStringLiteral("shuffleanswers"));
    w.writeStartElement(QStringLiteral("file"));
    // The path "/" and the base64 encoding go with the name; the data follows as the element's
    // text.
    w.writeAttribute(QStringLiteral("name"), pregunta.archivoImagen);
    w.writeAttribute(QStringLiteral("path"), QStringLiteral("/"));
    w.writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
    w.writeCharacters(QString::fromLatin1(pregunta.imagen.toBase64()));
    w.writeEndElement();
    // One marker per name, offered as many times as it has zones.
    QStringList nombres;
    // For each distinct name, veces counts its marks; eleccion holds, for each mark, the 1-based
    // number of its drag. For example, marks A, B, A give the names [A, B], veces [2, 1] and
    // eleccion [1, 2, 1]. Names match exactly, so "a" and "A" are two drags.
    QList<int> veces;
    QList<int> eleccion;
    for (const MarcaDeMoodle& marca : pregunta.marcas) {
      qsizetype n = nombres.indexOf(marca.nombre);
      if (n < 0) {
        n = nombres.size();
        nombres << marca.nombre;
        veces << 0;
      }
      ++veces[n];
      eleccion << int(n) + 1;
    }
    for (qsizetype i = 0; i < nombres.size(); ++i) {
      w.writeStartElement(QStringLiteral("drag"));
      w.writeTextElement(QStringLiteral("no"), QString::number(i + 1));
      w.writeTextElement(QStringLiteral("text"), textoEnHtml(nombres[i]));
      // noofdrags lets one marker be dragged once for each of its zones; with A on two zones it is
      // 2.
      w.writeTextElement(QStringLiteral("noofdrags"), QString::number(veces[i]));
      w.writeEndElement();
    }
    // Drops are numbered 1 up in mark order, which is the order leePregunta sorts them back into.
    for (qsizetype i = 0; i < pregunta.marcas.size(); ++i) {
      w.writeStartElement(QStringLiteral("drop"));
      w.writeTextElement(QStringLiteral("no"), QString::number(i + 1));
      w.writeTextElement(QStringLiteral("shape"), pregunta.marcas[i].zona.nombreDeForma());
      w.writeTextElement(QStringLiteral("coords"), pregunta.marcas[i].zona.coordenadas());
      w.writeTextElement(QStringLiteral("choice"), QString::number(eleccion[i]));
      w.writeEndElement();
    }
    w.writeEndElement();
  }
  w.writeEndElement();
  w.writeEndDocument();
  return xml;
}

// The root must be <quiz>. Each ddmarker <question> is parsed; category entries are passed over
// silently, and any other question type is only counted for one warning.
LecturaDeMoodle leeMoodleXml(const QByteArray& datos) {
  LecturaDeMoodle lectura;
  QXmlStreamReader xml(datos);
  if (xml.readNextStartElement()) {
    // Any other root element ends the reading at once, without looking further.
    if (xml.name() != QLatin1String("quiz")) {
      lectura.error = Texto::tr("no es un archivo de preguntas de Moodle (XML)");
      return lectura;
    }
    int otras = 0;
    while (xml.readNextStartElement()) {
      if (xml.name() == QLatin1String("question") &&
          xml.attributes().value(QLatin1String("type")) == QLatin1String("ddmarker")) {
        leePregunta(xml, lectura);
      } else {
        // Category entries are not questions, so they are not counted as skipped. Non-question
        // children of <quiz> are skipped without being counted either.
        if (xml.name() == QLatin1String("question") &&
            xml.attributes().value(QLatin1String("type")) != QLatin1String("category"))
          ++otras;
        xml.skipCurrentElement();
      }
    }
    if (otras > 0) lectura.avisos << Texto::tr("Preguntas de otros tipos pasadas por alto: %1.").arg(otras);
  }
  // Any XML error discards even the questions read before the fault, but the warnings gathered so
  // far stay.
  if (xml.hasError()) {
    lectura.preguntas.clear();
    lectura.error = Texto::tr("el XML está dañado en la línea %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
  } else if (lectura.preguntas.isEmpty() && lectura.error.isEmpty()) {
    lectura.error = Texto::tr("no tiene ninguna pregunta de arrastrar y soltar marcadores");
  }
  return lectura;
}

QString exportaAMoodle(const QString& imagen, const QString& destino, double tolerancia, QStringList* avisos) {
  const QFileInfo info(imagen);
  if (info.isDir()) return Texto::tr("%1 es una carpeta, no una imagen.").arg(imagen);
  // An oversized picture has its own message; any other failed read is reported as a missing
  // picture.
  comun::LecturaAcotada lectura = comun::leeArchivoAcotado(imagen, TamanoMaximoImagen);
  if (lectura.resultado == comun::LecturaAcotada::DemasiadoGrande)
    return Texto::tr("La imagen %1 es demasiado grande.").arg(imagen);
  if (!lectura.leida()) return Texto::tr("No se encuentra la imagen %1.").arg(imagen);
  PreguntaDeMoodle pregunta;
  pregunta.imagen = std::move(lectura.datos);
  // The format is judged by the leading bytes, so a renamed PNG is refused whatever its extension
  // says.
  if (!esJpeg(pregunta.imagen) && !esGif(pregunta.imagen))
    return Texto::tr("%1 no es una imagen JPEG ni GIF.").arg(info.fileName());
  QBuffer buffer(&pregunta.imagen);
  QImageReader lector(&buffer);
  const QSize tamano = lector.size();
  if (!tamano.isValid()) return Texto::tr("La imagen %1 está dañada.").arg(info.fileName());
  pregunta.nombre = info.completeBaseName();
  pregunta.enunciado = Texto::tr("Arrastra cada nombre a su lugar en la imagen.");
  pregunta.archivoImagen = info.fileName();

  // For example, 1200×600 gives min(1, 0.5, 0.667) = 0.5, so the picture goes out at 600×300. A
  // 400×300 picture keeps a factor of 1 and is sent unchanged.
  const double factor =
      std::min({1.0, double(AnchoMaximoMoodle) / tamano.width(), double(AltoMaximoMoodle) / tamano.height()});
  QSize enviado = tamano;
  if (factor < 1) {
    QImage original = lector.read();
    if (original.isNull()) return Texto::tr("La imagen %1 está dañada.").arg(info.fileName());
    // KeepAspectRatio may round one side differently from the factor, so enviado takes the size
    // that actually came out.
    const QImage reducida = original.scaled(tamano * factor, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    enviado = reducida.size();
    // A photograph stays a JPEG; a drawing's flat colours and clear edges keep best in PNG.
    const bool foto = esJpeg(pregunta.imagen);
    pregunta.imagen = codificaImagen(reducida, foto ? "jpeg" : "png");
    if (pregunta.imagen.isEmpty()) return Texto::tr("No se ha podido reducir la imagen %1.").arg(info.fileName());
    pregunta.archivoImagen = info.completeBaseName() + (foto ? QStringLiteral(".jpg") : QStringLiteral(".png"));
  }
  // The scale is the real width ratio of what is sent. A 1200-wide picture sent at 600 gives 0.5,
  // which applies to points, zones and tolerance alike.
  const double escala = double(enviado.width()) / tamano.width();

  // Held here: a loop over the targets of the temporary would read them after it died.
  const comun::Lamina lamina = comun::Lamina::deImagen(imagen);
  for (const comun::Objetivo& registro : lamina.objetivos()) {
    // Unnamed points and links are skipped without a warning.
    if (registro.nombre.isEmpty() || registro.esEnlace()) continue;
    // For example, x = 801 with a scale of 0.5 gives 400.5, which lround makes 401.
    const int x = static_cast<int>(std::lround(registro.x * escala));
    const int y = static_cast<int>(std::lround(registro.y * escala));
    // A point outside the sent picture is warned about only when the caller gave a list.
    if (x < 0 || y < 0 || x >= enviado.width() || y >= enviado.height()) {
      if (avisos) *avisos << Texto::tr("«%1» está fuera de la imagen y no va en la pregunta.").arg(registro.nombre);
      continue;
    }
    // A marker counts in every zone of its name only once all are filled: an area of
    // several parts sends its largest, where the point is asked.
    if (const comun::Zona* zona = registro.zona()) {
      // Parts are compared by the area of their bounds, multiplied in 64 bits so that large bounds
      // cannot overflow int.
      const auto mayor = std::max_element(zona->partes.begin(), zona->partes.end(), [](const auto& a, const auto& b) {
        return qint64(a.limites().width()) * a.limites().height() < qint64(b.limites().width()) * b.limites().height();
      });
      const comun::Figura enviada = mayor->escalada(escala);
      // A scaled part that would leave the picture is not sent; the point falls through to a
      // circle.
      if (enviada.dentroDe(enviado.width(), enviado.height())) {
        pregunta.marcas.append({registro.nombre, enviada});
        continue;
      }
    }
    // Moodle wants the whole circle's right and bottom on the picture.
    const int radio = std::max(
        1, std::min({static_cast<int>(std::lround(tolerancia * escala)), enviado.width() - x, enviado.height() - y}));
    pregunta.marcas.append({registro.nombre, comun::Figura::circulo(QPoint(x, y), radio)});
  }
  // Nothing is written when no point survived.
  if (pregunta.marcas.isEmpty()) return Texto::tr("La imagen %1 no tiene puntos que preguntar.").arg(info.fileName());
  return guarda(destino, escribeMoodleXml({pregunta}));
}

ImportacionDeMoodle importaDeMoodle(const QString& xml, const QString& carpeta) {
  ImportacionDeMoodle importacion;
  // The limit leaves room for a largest picture in base64 plus up to 16 MiB of other XML.
  const comun::LecturaAcotada archivo = comun::leeArchivoAcotado(xml, TamanoMaximoXml);
  if (archivo.resultado == comun::LecturaAcotada::DemasiadoGrande) {
    importacion.error = Texto::tr("%1 es demasiado grande.").arg(xml);
    return importacion;
  }
  if (!archivo.leida()) {
    importacion.error = Texto::tr("No se ha podido leer %1: %2").arg(xml, archivo.error);
    return importacion;
  }
  LecturaDeMoodle lectura = leeMoodleXml(archivo.datos);
  // The warnings are kept even when an error follows.
  importacion.avisos = lectura.avisos;
  if (!lectura.error.isEmpty()) {
    importacion.error = Texto::tr("No se ha podido importar %1: %2.").arg(QFileInfo(xml).fileName(), lectura.error);
    return importacion;
  }
  // mkpath succeeds when the folder already exists.
  if (!QDir().mkpath(carpeta)) {
    importacion.error = Texto::tr("No se ha podido crear la carpeta %1").arg(carpeta);
    return importacion;
  }
  // Made absolute so that imagenes holds absolute paths.
  const QDir destino(QFileInfo(carpeta).absoluteFilePath());
  for (const PreguntaDeMoodle& pregunta : lectura.preguntas) {
    const QString titulo =
        pregunta.nombre.isEmpty() ? QFileInfo(pregunta.archivoImagen).completeBaseName() : pregunta.nombre;
    QBuffer buffer;
    buffer.setData(pregunta.imagen);
    QImageReader lector(&buffer);
    const QSize tamano = lector.size();
    QByteArray imagen = pregunta.imagen;
    QString extension = QStringLiteral(".jpg");
    // A GIF is kept as .gif, a JPEG as .jpg, and anything else is re-encoded below as a JPEG.
    if (esGif(imagen)) {
      extension = QStringLiteral(".gif");
    } else if (!esJpeg(imagen)) {
      // The program opens JPEG and GIF: any other picture becomes a JPEG on white.
      const QImage leida = lector.read();
      if (!leida.isNull()) {
        // The white base is converted to premultiplied ARGB so it shares one pixel layout with
        // encima for the per-row loop.
        QImage blanca(leida.size(), QImage::Format_RGB32);
        blanca.fill(Qt::white);
        blanca = blanca.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage encima = leida.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int fila = 0; fila < blanca.height(); ++fila) {
          auto* abajo = reinterpret_cast<QRgb*>(blanca.scanLine(fila));
          const auto* arriba = reinterpret_cast<const QRgb*>(encima.constScanLine(fila));
          for (int c = 0; c < blanca.width(); ++c) {
            const int a = qAlpha(arriba[c]);
            // With premultiplied colour, the white background adds 255·(255−a)/255. For example,
            // half-transparent red (128, 0, 0, a = 128) gives red 128 + 127 = 255 and green 0 +
            // 127 = 127, so (255, 127, 127).
            const auto mezcla = [&](int color, int fondo) { return color + fondo * (255 - a) / 255; };
            abajo[c] =
                qRgb(mezcla(qRed(arriba[c]), 255), mezcla(qGreen(arriba[c]), 255), mezcla(qBlue(arriba[c]), 255));
          }
        }
        imagen = codificaImagen(blanca.convertToFormat(QImage::Format_RGB32), "jpeg");
      } else {
        imagen.clear();
      }
    }
    // A bad picture skips only this question; the others still import.
    if (!tamano.isValid() || imagen.isEmpty()) {
      importacion.avisos << Texto::tr("%1: su imagen falta o está dañada; no se ha importado.").arg(titulo);
      continue;
    }
    QString base = nombreDeArchivo(titulo);
    // Each try checks all five extensions. For example, if "Mapa" is taken, "Mapa (2)" is tried,
    // then "Mapa (3)".
    for (int n = 2; algunoExiste(destino, base); ++n)
      base = QStringLiteral("%1 (%2)").arg(nombreDeArchivo(titulo)).arg(n);
    const QString ruta = destino.filePath(base + extension);

    comun::Lamina lamina;
    QStringList usados;
    // A circle's key is half its bounding width, rounded down by integer division.
    QMap<int, int> radios;  // how many circles have each radius; 0 for another shape
    for (qsizetype i = 0; i < pregunta.marcas.size(); ++i) {
      const MarcaDeMoodle& marca = pregunta.marcas[i];
      // The point is the zone's centre, rounded, in the picture's own pixels; no scaling happens
      // on import.
      const QPointF centro = marca.zona.centro();
      const int x = static_cast<int>(std::lround(centro.x()));
      const int y = static_cast<int>(std::lround(centro.y()));
      if (x < 0 || y < 0 || x >= tamano.width() || y >= tamano.height()) {
        importacion.avisos << Texto::tr("%1: la zona de «%2» cae fuera de la imagen.").arg(titulo, marca.nombre);
        continue;
      }
      // Once the sheet is full, one warning is given and the rest of this question's marks are
      // dropped.
      if (lamina.lleno()) {
        importacion.avisos << Texto::tr("%1: solo caben %2 puntos; el resto se ha dejado fuera.")
                                  .arg(titulo)
                                  .arg(comun::Lamina::Capacidad);
        break;
      }
      // One name a point: the same marker on several zones is numbered.
      const QString propio = nombreDePunto(marca.nombre, int(i) + 1);
      QString nombre = propio;
      // Names are compared ignoring case, so "Río" followed by "río" gives the second one "río
      // (2)".
      for (int n = 2; usados.contains(nombre, Qt::CaseInsensitive); ++n)
        nombre = QStringLiteral("%1 (%2)").arg(propio).arg(n);
      usados << nombre;
      // The point's zone is a single part, the drop zone exactly as read.
      lamina.ponZona(lamina.anade({nombre, float(x), y}), comun::Zona{{marca.zona}});
      ++radios[marca.zona.forma() == comun::Figura::Forma::Circulo ? marca.zona.limites().width() / 2 : 0];
    }
    // The picture, then the points file, then the zones file. The first failed save ends the whole
    // import with its message; files already written, here and for earlier questions, stay on
    // disk.
    for (const auto& [archivoDestino, datos] :
         {std::pair{ruta, imagen}, std::pair{comun::NombreArchivoPuntos(ruta), lamina.registros()},
          std::pair{comun::NombreArchivoZonas(ruta), lamina.lineasDeZonas()}}) {
      const QString error = guarda(archivoDestino, datos);
      if (!error.isEmpty()) {
        importacion.error = error;
        return importacion;
      }
    }
    importacion.imagenes << ruta;
    // Circles cut short at the picture's edge do not speak for the others.
    int radio = 0;
    if (!radios.contains(0))
      for (auto it = radios.cbegin(); it != radios.cend(); ++it)
        if (it.value() > radios.value(radio)) radio = it.key();
    importacion.radios << radio;
  }
  // Nothing imported and no write error: the import is reported as a failure, with the skip
  // reasons already in avisos.
  if (importacion.imagenes.isEmpty() && importacion.error.isEmpty())
    importacion.error = Texto::tr("No se ha importado ninguna pregunta de %1.").arg(QFileInfo(xml).fileName());
  return importacion;
}

QString carpetaParaPregunta(const QString& xml) {
  const QFileInfo info(xml);
  // A file with an empty base name, such as ".xml", gets a folder named with the fallback word.
  const QString base =
      info.dir().filePath(info.completeBaseName().isEmpty() ? QStringLiteral("pregunta") : info.completeBaseName());
  QString carpeta = base;
  // Any existing file or folder of that name counts, so "mapa.xml" beside an existing "mapa" gives
  // "mapa (2)". The folder is only named here, not created.
  for (int n = 2; QFileInfo::exists(carpeta); ++n) carpeta = QStringLiteral("%1 (%2)").arg(base).arg(n);
  return carpeta;
}

}  // namespace intercambio
