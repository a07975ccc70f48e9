// SPDX-License-Identifier: GPL-3.0-or-later
#include "paginaweb/results_file.h"

#include "comun/bounded_read.h"
#include "comun/quiz_math.h"
#include "comun/typed_answer.h"
#include "paginaweb/texto.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <cmath>
#include <optional>

namespace paginaweb {

namespace {

constexpr int SegundosMaximos = 32767;
// The page takes at most 100 characters of a name; a file name, a few hundred.
constexpr qsizetype LargoMaximoAlumno = 100;
constexpr qsizetype LargoMaximoTexto = 32767;
const QString Formato = QStringLiteral("brisoll-resultados");
const QString ModoConMarcas = QStringLiteral("Con marcas");
const QString ModoMapaMudo = QStringLiteral("Mapa mudo");
const QString ModoEscribirNombre = QStringLiteral("Escribir nombre");
// The largest tolerance a teacher can set, and a click farther than any picture.
constexpr double ToleranciaMaxima = 10000;
constexpr double DistanciaMaxima = 1000000;

// The code is a digest anyone can compute: it tells a file that does not match,
// not who changed it.
QString danado() {
  return Texto::tr("El archivo de resultados está dañado o no coincide con su código de comprobación.");
}
QString ajeno() { return Texto::tr("El archivo no es un archivo de resultados de una página de Brisoll."); }

std::optional<QString> texto(const QJsonObject& o, const QString& campo, qsizetype largoMaximo = LargoMaximoTexto) {
  const QJsonValue v = o.value(campo);
  if (!v.isString() || v.toString().size() > largoMaximo) return std::nullopt;
  return v.toString();
}

// A whole number from `minimo` to `maximo`; JSON has only doubles.
std::optional<int> entero(const QJsonObject& o, const QString& campo, int minimo, int maximo) {
  const QJsonValue v = o.value(campo);
  if (!v.isDouble()) return std::nullopt;
  const double d = v.toDouble();
  if (!std::isfinite(d) || d != std::floor(d) || d < minimo || d > maximo) return std::nullopt;
  return static_cast<int>(d);
}

bool esParDeSustitutos(const QString& texto, qsizetype i) {
  return texto[i].isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate();
}

// Characters as the page counts them: a surrogate pair is one.
qsizetype caracteres(const QString& texto) {
  qsizetype n = 0;
  for (qsizetype i = 0; i < texto.size(); i += esParDeSustitutos(texto, i) ? 2 : 1) ++n;
  return n;
}

// The text with every half of a character left alone by a cut replaced, as the
// browser's encoder does before the page computes its code: the replacement
// character, or nothing.
QString sinMediosCaracteres(QString texto, const QString& reemplazo = {}) {
  for (qsizetype i = 0; i < texto.size(); ++i) {
    if (esParDeSustitutos(texto, i)) {
      ++i;
    } else if (texto[i].isSurrogate()) {
      texto.replace(i, 1, reemplazo);
      i += reemplazo.size() - 1;
    }
  }
  return texto;
}

QString digestoDe(const QString& texto) {
  const QByteArray utf8 = sinMediosCaracteres(texto, QString(QChar::ReplacementCharacter)).toUtf8();
  return QString::fromLatin1(QCryptographicHash::hash(utf8, QCryptographicHash::Sha256).toHex()).toUpper();
}

}  // namespace

QString textoVerificado(const ResultadoDeAlumno& r, const QString& fecha) {
  const historial::Ejecucion& e = r.ejecucion;
  QStringList lineas{Formato,
                     QStringLiteral("1"),
                     r.imagen,
                     e.huella,
                     r.alumno,
                     r.modo,
                     fecha,
                     QString::number(e.preguntas),
                     QString::number(e.aciertos),
                     QString::number(e.porcentaje),
                     QString::number(e.segundos)};
  for (const historial::Respuesta& x : e.respuestas)
    lineas << QStringList{x.pregunta, x.respuesta, x.acierto ? QStringLiteral("1") : QStringLiteral("0"),
                          QString::number(x.segundo)}
                  .join(QChar(0x1F));
  return lineas.join(QLatin1Char('\n'));
}

namespace {

// One run of the file, checked on its own: its fields, its lesson, its answers
// judged by its way of asking, and its code.
LecturaResultado leeEjecucion(const QJsonObject& o, const QString& ruta, const QStringList& nombres) {
  LecturaResultado lectura;
  ResultadoDeAlumno& r = lectura.resultado;
  historial::Ejecucion& e = r.ejecucion;
  const auto imagen = texto(o, QStringLiteral("imagen"), 1000);
  const auto huella = texto(o, QStringLiteral("huella"), 64);
  // Up to two UTF-16 units a character; counted below as the page counts them.
  auto alumno = texto(o, QStringLiteral("alumno"), 2 * LargoMaximoAlumno);
  if (alumno && caracteres(*alumno) > LargoMaximoAlumno) alumno.reset();
  const auto modo = texto(o, QStringLiteral("modo"), 100);
  const auto fecha = texto(o, QStringLiteral("fecha"), 40);
  const auto codigo = texto(o, QStringLiteral("codigo"), 9);
  const auto preguntas = entero(o, QStringLiteral("preguntas"), 1, 50);
  const auto aciertos = entero(o, QStringLiteral("aciertos"), 0, 50);
  const auto porcentaje = entero(o, QStringLiteral("porcentaje"), 0, 100);
  const auto segundos = entero(o, QStringLiteral("segundos"), 0, SegundosMaximos);
  const QJsonValue respuestas = o.value(QStringLiteral("respuestas"));
  // Older pages wrote no mark of a review: their runs asked every point.
  const QJsonValue repaso = o.value(QStringLiteral("repaso"));
  if (!imagen || !huella || !alumno || alumno->trimmed().isEmpty() || !modo || !fecha || !codigo || !preguntas ||
      !aciertos || !porcentaje || !segundos || !respuestas.isArray() || !(repaso.isUndefined() || repaso.isBool())) {
    lectura.error = danado();
    return lectura;
  }
  if (*huella != historial::huellaDe(nombres)) {
    lectura.error = Texto::tr("Estos resultados son de otra lección, o de esta con otros puntos:\n%1").arg(*imagen);
    return lectura;
  }
  const bool conMarcas = *modo == ModoConMarcas;
  const bool mapaMudo = *modo == ModoMapaMudo;
  const bool escrito = *modo == ModoEscribirNombre;
  if (!conMarcas && !mapaMudo && !escrito) {
    lectura.error = Texto::tr("Estos resultados son de una forma de test que este programa no conoce.");
    return lectura;
  }
  // The tolerance the blank map was judged with, within what a teacher can set.
  double tolerancia = 0;
  if (mapaMudo) {
    const QJsonValue t = o.value(QStringLiteral("tolerancia"));
    tolerancia = t.toDouble(-1);
    if (!t.isDouble() || !std::isfinite(tolerancia) || tolerancia <= 0 || tolerancia > ToleranciaMaxima) {
      lectura.error = danado();
      return lectura;
    }
  }
  r.imagen = *imagen;
  r.alumno = *alumno;
  r.modo = *modo;
  r.codigo = *codigo;
  e.programa = historial::Programa::Brisoll;
  e.ruta = ruta;
  e.huella = *huella;
  e.fecha = QDateTime::fromString(*fecha, Qt::ISODateWithMs);
  e.preguntas = *preguntas;
  e.aciertos = *aciertos;
  e.porcentaje = *porcentaje;
  e.segundos = *segundos;
  e.modo = *modo;
  e.tanda = repaso.toBool() ? historial::Tanda::Repaso : historial::Tanda::Completa;

  // Every point asked once, or in a review some of them; each answer judged as its
  // way of asking judges it; the counts and the percentage as the rules give them.
  const QSet<QString> puntos(nombres.begin(), nombres.end());
  QSet<QString> preguntados;
  int correctas = 0;
  int segundoAnterior = 0;
  const QJsonArray lista = respuestas.toArray();
  const bool cuantasBien =
      e.tanda == historial::Tanda::Repaso ? e.preguntas <= nombres.size() : e.preguntas == nombres.size();
  bool bien = e.fecha.isValid() && lista.size() == e.preguntas && cuantasBien;
  for (const QJsonValue valor : lista) {
    if (!bien) break;
    const QJsonObject x = valor.toObject();
    const auto pregunta = texto(x, QStringLiteral("pregunta"));
    const auto respuesta = texto(x, QStringLiteral("respuesta"));
    const auto segundo = entero(x, QStringLiteral("segundo"), segundoAnterior, e.segundos);
    const QJsonValue acierto = x.value(QStringLiteral("acierto"));
    const QJsonValue noLoSe = x.value(QStringLiteral("noLoSabia"));
    bien = valor.isObject() && pregunta && respuesta && segundo && acierto.isBool() && puntos.contains(*pregunta) &&
           !preguntados.contains(*pregunta) && (noLoSe.isUndefined() || noLoSe.isBool());
    if (!bien) break;
    const bool noLoSabia = noLoSe.toBool(false);
    double distancia = -1;
    if (noLoSabia) {
      // "No lo sé" in any way of asking: nothing given, and a miss.
      bien = respuesta->isEmpty() && !acierto.toBool();
    } else if (conMarcas) {
      bien = puntos.contains(*respuesta) && acierto.toBool() == (*pregunta == *respuesta);
    } else if (mapaMudo) {
      // The nearest point to the click, or none; a right click no farther than the
      // tolerance, give or take the rounding of the distance to a tenth.
      const QJsonValue d = x.value(QStringLiteral("distancia"));
      distancia = d.toDouble(-1);
      bien = (respuesta->isEmpty() || puntos.contains(*respuesta)) && d.isDouble() && std::isfinite(distancia) &&
             distancia >= 0 && distancia <= DistanciaMaxima &&
             (!acierto.toBool() || (!respuesta->isEmpty() && distancia <= tolerancia + 0.05));
    } else {
      bien = acierto.toBool() == comun::respuestaEscritaCorrecta(*pregunta, *respuesta);
    }
    if (!bien) break;
    preguntados.insert(*pregunta);
    segundoAnterior = *segundo;
    if (acierto.toBool()) ++correctas;
    e.respuestas.append({*pregunta, *respuesta, acierto.toBool(), *segundo, distancia, noLoSabia});
  }
  bien = bien && correctas == e.aciertos && e.porcentaje == comun::porcentajeAciertos(e.aciertos, e.preguntas);
  const QString digesto = bien ? digestoDe(textoVerificado(r, *fecha)) : QString();
  if (!bien || r.codigo != digesto.left(4) + QLatin1Char('-') + digesto.mid(4, 4)) {
    lectura.resultado = {};
    lectura.error = danado();
    return lectura;
  }
  r.clave = digesto;
  // An older page cut a name in the middle of its last character: the half is dropped.
  r.alumno = sinMediosCaracteres(r.alumno);
  e.alumno = r.alumno;
  return lectura;
}

}  // namespace

LecturaResultado leeResultado(const QByteArray& datos, const QString& ruta, const QStringList& nombres) {
  LecturaResultado lectura;
  if (datos.size() > TamanoMaximoResultados) {
    lectura.error = Texto::tr("El archivo es demasiado grande para ser de resultados.");
    return lectura;
  }
  QJsonParseError fallo{};
  const QJsonDocument documento = QJsonDocument::fromJson(datos, &fallo);
  if (fallo.error != QJsonParseError::NoError || !documento.isObject()) {
    lectura.error = ajeno();
    return lectura;
  }
  const QJsonObject o = documento.object();
  if (o.value(QStringLiteral("formato")).toString() != Formato) {
    lectura.error = ajeno();
    return lectura;
  }
  if (entero(o, QStringLiteral("version"), 1, 1) != 1) {
    lectura.error = Texto::tr("Estos resultados son de una versión más nueva de la página.");
    return lectura;
  }
  // The run just finished must hold: a file whose own run fails is refused whole.
  lectura = leeEjecucion(o, ruta, nombres);
  if (!lectura.error.isEmpty()) return lectura;

  const QJsonValue todas = o.value(QStringLiteral("ejecuciones"));
  if (todas.isUndefined()) {
    lectura.ejecuciones = {lectura.resultado};
    return lectura;
  }
  if (!todas.isArray() || todas.toArray().size() > EjecucionesMaximas) {
    lectura = {};
    lectura.error = danado();
    return lectura;
  }
  // The runs not yet saved, oldest first; the one just finished is among them, and
  // is kept once however often the file repeats it.
  QSet<QString> vistas;
  const QJsonArray lista = todas.toArray();
  for (qsizetype i = 0; i < lista.size(); ++i) {
    const LecturaResultado una =
        lista[i].isObject() ? leeEjecucion(lista[i].toObject(), ruta, nombres) : LecturaResultado{{}, {}, {}, danado()};
    if (!una.error.isEmpty()) {
      lectura.rechazadas << Texto::tr("ejecución %1 de %2: %3").arg(i + 1).arg(lista.size()).arg(una.error);
      continue;
    }
    if (vistas.contains(una.resultado.clave)) continue;
    vistas.insert(una.resultado.clave);
    lectura.ejecuciones << una.resultado;
  }
  if (!vistas.contains(lectura.resultado.clave)) lectura.ejecuciones << lectura.resultado;
  return lectura;
}

LecturaResultado leeArchivoResultado(const QString& archivo, const QString& ruta, const QStringList& nombres) {
  LecturaResultado lectura;
  const comun::LecturaAcotada entrada = comun::leeArchivoAcotado(archivo, TamanoMaximoResultados);
  switch (entrada.resultado) {
    case comun::LecturaAcotada::Leida:
      return leeResultado(entrada.datos, ruta, nombres);
    // A named pipe would keep the window waiting for a writer for ever.
    case comun::LecturaAcotada::NoEsArchivo:
      lectura.error = ajeno();
      break;
    case comun::LecturaAcotada::DemasiadoGrande:
      lectura.error = Texto::tr("El archivo es demasiado grande para ser de resultados.");
      break;
    case comun::LecturaAcotada::Fallo:
      lectura.error = Texto::tr("No se ha podido leer el archivo: %1").arg(entrada.error);
      break;
  }
  return lectura;
}

}  // namespace paginaweb
