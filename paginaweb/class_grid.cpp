// SPDX-License-Identifier: GPL-3.0-or-later
#include "paginaweb/class_grid.h"

#include "comun/lamina.h"
#include "comun/quiz_math.h"
#include "paginaweb/texto.h"

#include <QFile>

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace paginaweb {

namespace {

// descripcionDeFallo picks the wording of a miss by comparing the run's way of asking with these
// exact texts; any other mode gets the plain "pulsó" wording.
const QString ModoMapaMudoDeLaRejilla = QStringLiteral("Mapa mudo");
const QString ModoEscribir = QStringLiteral("Escribir nombre");
// U+2066 to U+2068 are the three openers that this closer ends; nombreAislado counts all three
// when balancing.
constexpr QChar AperturaAislada(0x2068);  // FIRST STRONG ISOLATE
constexpr QChar CierreAislado(0x2069);    // POP DIRECTIONAL ISOLATE

// A spreadsheet runs a cell that starts with one of these as a formula: a pupil's
// name must stay a name there.
QString campoCsv(const QString& texto, bool esTexto) {
  QString campo = texto;
  // A leading apostrophe keeps the cell as text; it goes in before the quoting below, so it ends
  // up inside the quotes.
  if (esTexto && !campo.isEmpty() && QStringLiteral("=+-@\t\r").contains(campo.front()))
    campo.prepend(QLatin1Char('\''));
  if (campo.contains(QLatin1Char(',')) || campo.contains(QLatin1Char('"')) || campo.contains(QLatin1Char('\n')) ||
      campo.contains(QLatin1Char('\r'))) {
    // Quotes are doubled and the field wrapped: Ana, "la nueva" becomes "Ana, ""la nueva""".
    campo.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    campo = QLatin1Char('"') + campo + QLatin1Char('"');
  }
  return campo;
}

// Where the answer lies from the point asked, as a compass reads on the picture.
QString rumbo(QPointF desde, QPointF hasta) {
  const double dx = hasta.x() - desde.x();
  const double dy = desde.y() - hasta.y();  // the picture's rows grow downwards
  // Points under one pixel apart have no direction; the caller then leaves it out of the sentence.
  if (std::hypot(dx, dy) < 1) return {};
  static const char* const nombres[] = {
      QT_TRANSLATE_NOOP("paginaweb", "al este"),  QT_TRANSLATE_NOOP("paginaweb", "al noreste"),
      QT_TRANSLATE_NOOP("paginaweb", "al norte"), QT_TRANSLATE_NOOP("paginaweb", "al noroeste"),
      QT_TRANSLATE_NOOP("paginaweb", "al oeste"), QT_TRANSLATE_NOOP("paginaweb", "al suroeste"),
      QT_TRANSLATE_NOOP("paginaweb", "al sur"),   QT_TRANSLATE_NOOP("paginaweb", "al sureste")};
  // atan2 gives -180 to 180 degrees, with 0 to the east and 90 to the north.
  const double grados = std::atan2(dy, dx) * 180 / M_PI;
  // Dividing by 45 and rounding picks the nearest of eight sectors; adding 8 before the modulo
  // turns negative ones around. Example: dx = 10, dy = -10 is -45 degrees, lround(-1) = -1, (-1 +
  // 8) % 8 = 7, "al sureste"; both 180 and -180 give 4, "al oeste".
  const int octante = (static_cast<int>(std::lround(grados / 45)) + 8) % 8;
  return Texto::tr(nombres[octante]);
}

}  // namespace

// Example: " Ana", "ANA" and "ana" all give one key, so the grid counts them as one pupil.
QString claveDeAlumno(const QString& nombre) {
  // Qt folds one letter to one letter; upper case first gives the full folding's
  // "ss" for "ß" and the like.
  return nombre.trimmed().toUpper().toCaseFolded().normalized(QString::NormalizationForm_C);
}

// Openers are counted and a closer with none open is dropped; those left open are closed before
// the final closer. Example: "a", PDI, "b", RLI, "c" gives FSI, "ab", RLI, "c", PDI, PDI.
QString nombreAislado(const QString& nombre) {
  // A closing isolate in the name with no opening before it would end ours early.
  QString limpio;
  limpio.reserve(nombre.size());
  int abiertos = 0;
  for (const QChar c : nombre) {
    if (c.unicode() >= 0x2066 && c.unicode() <= 0x2068) ++abiertos;
    if (c == CierreAislado) {
      if (abiertos == 0) continue;
      --abiertos;
    }
    limpio.append(c);
  }
  return AperturaAislada + limpio + QString(abiertos, CierreAislado) + CierreAislado;
}

// Only named targets are kept, and where two share a name the first one's place wins.
QHash<QString, QPointF> posicionesDePuntos(const QString& imagen) {
  QHash<QString, QPointF> sitios;
  // Held here: a loop over the targets of the temporary would read them after it died.
  const comun::Lamina lamina = comun::Lamina::deImagen(imagen);
  for (const comun::Objetivo& objetivo : lamina.objetivos())
    if (!objetivo.nombre.isEmpty() && !sitios.contains(objetivo.nombre))
      sitios.insert(objetivo.nombre, QPointF(objetivo.x, objetivo.y));
  return sitios;
}

// Runs are taken in date order, so each pupil's answers to a point end up oldest first and
// ultimaFecha ends on the latest run.
RejillaDeClase::RejillaDeClase(const QList<historial::EjecucionDeAlumno>& ejecuciones, const QStringList& puntos,
                               const QHash<QString, QPointF>& posiciones)
    : posiciones_(posiciones) {
  QList<const historial::EjecucionDeAlumno*> enOrden;
  enOrden.reserve(ejecuciones.size());
  // Pointers into `ejecuciones` are sorted instead of copies; they are used only while the
  // constructor runs.
  for (const historial::EjecucionDeAlumno& e : ejecuciones) enOrden.append(&e);
  // stable_sort keeps runs with equal dates in the order given.
  std::stable_sort(enOrden.begin(), enOrden.end(),
                   [](const auto* a, const auto* b) { return a->ejecucion.fecha < b->ejecucion.fecha; });
  QHash<QString, qsizetype> fila;
  for (const historial::EjecucionDeAlumno* e : enOrden) {
    const QString clave = claveDeAlumno(e->alumno);
    auto it = fila.constFind(clave);
    if (it == fila.constEnd()) {
      // A new pupil's row is the current size, taken before the append below; the name as first
      // written in date order becomes the one shown.
      it = fila.insert(clave, alumnos_.size());
      alumnos_.append({e->alumno.trimmed(), clave, {}, {}});
    }
    AlumnoDeClase& alumno = alumnos_[*it];
    alumno.ultimaFecha = e->ejecucion.fecha.toLocalTime();
    // The pupil's own mode wins over the run's when it is set.
    const QString modo = e->modo.isEmpty() ? e->ejecucion.modo : e->modo;
    for (const historial::Respuesta& r : e->ejecucion.respuestas) {
      // Answers to points outside `puntos` are dropped, so every key of porPunto is a column.
      if (!puntos.contains(r.pregunta)) continue;
      Intentos& intentos = alumno.porPunto[r.pregunta];
      intentos.respuestas.append(r);
      // respuestas and modos grow together, so index i of one matches index i of the other in
      // cuenta().
      intentos.modos.append(modo);
    }
  }
  // Column figures always use the first answer, whatever cuenta() later counts; a point nobody was
  // asked gets a rate of -1 and sorts after every asked one.
  for (const QString& punto : puntos) {
    PuntoDeRejilla columna{punto};
    for (const AlumnoDeClase& a : alumnos_) {
      const auto it = a.porPunto.constFind(punto);
      if (it == a.porPunto.constEnd() || it->respuestas.isEmpty()) continue;
      ++columna.preguntados;
      if (!it->respuestas.front().acierto) ++columna.fallanPrimerIntento;
    }
    columnas_.append(columna);
  }
  // Descending rate: 3 of 4 pupils wrong the first time (0.75) comes before 1 of 2 (0.5); equal
  // rates keep the order of `puntos`.
  std::stable_sort(columnas_.begin(), columnas_.end(), [](const PuntoDeRejilla& a, const PuntoDeRejilla& b) {
    return a.tasaPrimerIntento() > b.tasaPrimerIntento();
  });
  // Cells are built only after columnas_ is sorted, since cuenta() fills each row in column order.
  cuenta(Intento::Primero);
}

// Rebuilds every cell from porPunto under the chosen count, then reorders the rows; calling it
// again with another count recounts from the stored answers.
void RejillaDeClase::cuenta(Intento intento) {
  intento_ = intento;
  celdas_.clear();
  celdas_.reserve(alumnos_.size());
  for (const AlumnoDeClase& a : alumnos_) {
    QList<CeldaDeClase> fila;
    fila.reserve(columnas_.size());
    for (const PuntoDeRejilla& p : columnas_) {
      CeldaDeClase celda;
      const auto it = a.porPunto.constFind(p.nombre);
      if (it != a.porPunto.constEnd() && !it->respuestas.isEmpty()) {
        qsizetype desde = 0;
        qsizetype hasta = it->respuestas.size();
        if (intento == Intento::Primero) hasta = 1;
        if (intento == Intento::Ultimo) desde = hasta - 1;
        for (qsizetype i = desde; i < hasta; ++i) {
          const historial::Respuesta& r = it->respuestas[i];
          if (r.acierto) {
            ++celda.aciertos;
          } else {
            ++celda.fallos;
            celda.pulsado.append(descripcionDeFallo(p.nombre, r, it->modos[i]));
          }
        }
      }
      fila.append(celda);
    }
    celdas_.append(fila);
  }
  ordenaFilas();
}

// Sorts alumnos_ and celdas_ by one permutation, so row i of each still belongs to the same pupil.
void RejillaDeClase::ordenaFilas() {
  QList<qsizetype> orden(alumnos_.size());
  std::iota(orden.begin(), orden.end(), 0);
  // Each row's share right over its counted answers, 0 to 1.
  QList<double> valor(alumnos_.size());
  for (qsizetype i = 0; i < alumnos_.size(); ++i) {
    int bien = 0;
    int todas = 0;
    for (const CeldaDeClase& c : celdas_[i]) {
      bien += c.aciertos;
      todas += c.aciertos + c.fallos;
    }
    valor[i] = todas ? double(bien) / todas : 2;  // nothing asked goes last
  }
  // The pupils who need help first; equal ones by name, as a class list reads.
  std::stable_sort(orden.begin(), orden.end(), [&](qsizetype a, qsizetype b) {
    // Example: shares 0.5, 0.8 and 2 put the 0.5 pupil first and the one never asked last.
    if (valor[a] != valor[b]) return valor[a] < valor[b];
    return QString::localeAwareCompare(alumnos_[a].nombre, alumnos_[b].nombre) < 0;
  });
  QList<AlumnoDeClase> alumnos;
  QList<QList<CeldaDeClase>> celdas;
  alumnos.reserve(orden.size());
  celdas.reserve(orden.size());
  for (const qsizetype i : orden) {
    // Moving is fine: each old index appears once in `orden`, and the old lists are replaced right
    // after.
    alumnos.append(std::move(alumnos_[i]));
    celdas.append(std::move(celdas_[i]));
  }
  alumnos_ = std::move(alumnos);
  celdas_ = std::move(celdas);
}

const CeldaDeClase& RejillaDeClase::celda(int fila, int columna) const { return celdas_.at(fila).at(columna); }

// Sums the row under the current count, so the value changes when cuenta() is called with another
// count; -1 when the pupil answered none of the columns.
int RejillaDeClase::porcentaje(int fila) const {
  int bien = 0;
  int todas = 0;
  for (const CeldaDeClase& c : celdas_.at(fila)) {
    bien += c.aciertos;
    todas += c.aciertos + c.fallos;
  }
  // Rounded down, as every score of a test is, so the grid and the results agree.
  return todas ? comun::porcentajeAciertos(bien, todas) : -1;
}

int RejillaDeClase::tasaDeFallo(int columna) const {
  int preguntados = 0;
  int fallan = 0;
  for (const QList<CeldaDeClase>& fila : celdas_) {
    const CeldaDeClase& c = fila.at(columna);
    if (!c.preguntada()) continue;
    ++preguntados;
    if (c.fallos > 0) ++fallan;
  }
  return preguntados ? static_cast<int>(std::lround(100.0 * fallan / preguntados)) : -1;
}

QString RejillaDeClase::simbolo(int fila, int columna) const {
  const CeldaDeClase& c = celda(fila, columna);
  // A dash for a point the pupil was never asked.
  if (!c.preguntada()) return QStringLiteral("–");
  // One mark unless all attempts are counted and there are two or more; then the counts, such as
  // ✓2 ✗1, with a side left out when it is zero.
  if (intento_ != Intento::Todos || c.aciertos + c.fallos == 1)
    return c.fallos ? QStringLiteral("✗") : QStringLiteral("✓");
  QStringList partes;
  if (c.aciertos) partes << QStringLiteral("✓%1").arg(c.aciertos);
  if (c.fallos) partes << QStringLiteral("✗%1").arg(c.fallos);
  return partes.join(QLatin1Char(' '));
}

// Chooses the state as simbolo() does, then adds the misses' descriptions; the pupil's name is
// isolated so a right-to-left name cannot reorder the sentence.
QString RejillaDeClase::lectura(int fila, int columna) const {
  const CeldaDeClase& c = celda(fila, columna);
  QString estado;
  if (!c.preguntada()) {
    estado = Texto::tr("no preguntado");
  } else if (intento_ == Intento::Todos && c.aciertos + c.fallos > 1) {
    estado = Texto::tr("%1 aciertos, %2 fallos").arg(c.aciertos).arg(c.fallos);
  } else {
    estado = c.fallos ? Texto::tr("fallo") : Texto::tr("acierto");
  }
  if (!c.pulsado.isEmpty()) estado += QStringLiteral(", ") + c.pulsado.join(QStringLiteral("; "));
  return Texto::tr("%1, %2: %3").arg(nombreAislado(alumnos_.at(fila).nombre), columnas_.at(columna).nombre, estado);
}

// One line per pupil with a miss in the column, in the current row order.
QStringList RejillaDeClase::fallosDe(int columna) const {
  QStringList lineas;
  for (qsizetype i = 0; i < alumnos_.size(); ++i) {
    const CeldaDeClase& c = celdas_[i].at(columna);
    if (c.fallos == 0) continue;
    lineas << Texto::tr("%1: %2").arg(nombreAislado(alumnos_[i].nombre), c.pulsado.join(QStringLiteral("; ")));
  }
  return lineas;
}

// The run's mode chooses the sentence: the typed text, a click with its distance and direction, or
// the point clicked.
QString RejillaDeClase::descripcionDeFallo(const QString& punto, const historial::Respuesta& r,
                                           const QString& modo) const {
  if (modo == ModoEscribir)
    return r.respuesta.isEmpty() ? Texto::tr("no escribió nada") : Texto::tr("escribió «%1»").arg(r.respuesta);
  if (modo == ModoMapaMudoDeLaRejilla) {
    // A negative distance is shown as 0 before rounding.
    const QString distancia = QString::number(std::lround(std::max(0.0, r.distancia)));
    QString direccion;
    // The direction needs both the point asked and the one clicked to have a place; it reads from
    // the point asked towards the click.
    if (!r.respuesta.isEmpty() && posiciones_.contains(punto) && posiciones_.contains(r.respuesta))
      direccion = rumbo(posiciones_.value(punto), posiciones_.value(r.respuesta));
    // A negative distance takes the wording with no pixels.
    if (r.distancia < 0) return r.respuesta.isEmpty() ? Texto::tr("no pulsó") : Texto::tr("pulsó %1").arg(r.respuesta);
    if (r.respuesta.isEmpty()) return Texto::tr("pulsó a %1 píxeles").arg(distancia);
    if (direccion.isEmpty()) return Texto::tr("pulsó junto a %1, a %2 píxeles").arg(r.respuesta, distancia);
    return Texto::tr("pulsó junto a %1, a %2 píxeles %3").arg(r.respuesta, distancia, direccion);
  }
  return r.respuesta.isEmpty() ? Texto::tr("no pulsó") : Texto::tr("pulsó %1").arg(r.respuesta);
}

// Header and names go through campoCsv's formula guard; numeric cells are written bare.
QByteArray RejillaDeClase::csv() const {
  QStringList lineas;
  QStringList cabecera{campoCsv(Texto::tr("Alumno"), true)};
  for (const PuntoDeRejilla& p : columnas_) cabecera << campoCsv(p.nombre, true);
  cabecera << campoCsv(Texto::tr("Porcentaje"), true) << campoCsv(Texto::tr("Fecha"), true);
  lineas << cabecera.join(QLatin1Char(','));
  // The C locale writes a point as the decimal mark whatever the system's language: 2 right of 3
  // gives 0.667.
  const QLocale c = QLocale::c();
  for (qsizetype i = 0; i < alumnos_.size(); ++i) {
    QStringList campos{campoCsv(alumnos_[i].nombre, true)};
    for (const CeldaDeClase& celda : celdas_[i]) {
      if (!celda.preguntada())
        campos << QString();
      else if (intento_ == Intento::Todos)
        campos << c.toString(double(celda.aciertos) / (celda.aciertos + celda.fallos), 'g', 3);
      else
        campos << QString::number(celda.fallos ? 0 : 1);
    }
    const int p = porcentaje(static_cast<int>(i));
    campos << (p < 0 ? QString() : QString::number(p))
           << alumnos_[i].ultimaFecha.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    lineas << campos.join(QLatin1Char(','));
  }
  // Line ends as the format's own rules write them; every reader takes them.
  return (lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

}  // namespace paginaweb
