// SPDX-License-Identifier: GPL-3.0-or-later
#include "historial/schedule.h"

#include <QHashFunctions>
#include <algorithm>
#include <functional>

namespace historial {

namespace {

bool mismoArchivo(const Elemento& a, const Elemento& b) { return a.programa == b.programa && a.ruta == b.ruta; }
// Leaves out modo, so the different ways of asking one point count as the same point.
bool mismoPunto(const Elemento& a, const Elemento& b) { return mismoArchivo(a, b) && a.pregunta == b.pregunta; }

// Takes the items in their order of priority and picks, each time, the first that
// is not of the picture or glossary just asked, or failing that not of the same
// point, so that neighbours in the list do not give each other away.
QList<Elemento> separa(QList<Elemento> porPrioridad) {
  QList<Elemento> orden;
  orden.reserve(porPrioridad.size());
  while (!porPrioridad.isEmpty()) {
    // Index 0, the highest priority, is the default: for the first pick, and when every remaining
    // item shares the previous item's point. E.g. after F:p, [F:p, F:r, G:s] gives G:s, and [F:p,
    // F:r] gives F:r.
    qsizetype elegido = 0;
    if (!orden.isEmpty()) {
      const Elemento& previo = orden.last();
      const auto otroArchivo = std::find_if(porPrioridad.cbegin(), porPrioridad.cend(),
                                            [&](const Elemento& e) { return !mismoArchivo(e, previo); });
      if (otroArchivo != porPrioridad.cend()) {
        elegido = otroArchivo - porPrioridad.cbegin();
      } else {
        const auto otroPunto = std::find_if(porPrioridad.cbegin(), porPrioridad.cend(),
                                            [&](const Elemento& e) { return !mismoPunto(e, previo); });
        if (otroPunto != porPrioridad.cend()) elegido = otroPunto - porPrioridad.cbegin();
      }
    }
    // takeAt keeps the rest in priority order. Each pick scans from the front, so the cost grows
    // with the square of the count.
    orden.append(porPrioridad.takeAt(elegido));
  }
  return orden;
}

}  // namespace

size_t qHash(const Elemento& e, size_t semilla) {
  // Hashes the same four fields that the defaulted operator== compares.
  return qHashMulti(semilla, static_cast<int>(e.programa), e.ruta, e.pregunta, e.modo);
}

Memorias memorias(const Historias& historias, const ParametrosFsrs& p) {
  Memorias resultado;
  resultado.reserve(historias.size());
  // Each item's memory comes from replaying its answers through repite.
  for (auto it = historias.cbegin(); it != historias.cend(); ++it) resultado.insert(it.key(), repite(it.value(), p));
  return resultado;
}

QList<Elemento> ordenDeRepaso(const QList<Elemento>& elementos, const Memorias& memorias, const QDate& hoy,
                              const OpcionesRepaso& opciones) {
  struct Vencido {
    qsizetype posicion;
    qint64 retraso;
    double recuerdo;
  };
  QList<Vencido> vencidos;
  QList<Elemento> nuevos;
  int nuevosDeHoy = 0;
  for (qsizetype i = 0; i < elementos.size(); ++i) {
    const auto memoria = memorias.constFind(elementos[i]);
    // Items with no memory, or a new one, go to nuevos in the order of elementos.
    if (memoria == memorias.cend() || memoria->esNueva()) {
      nuevos.append(elementos[i]);
      continue;
    }
    // Counts only the items of this list first answered today; they use up the daily limit for new
    // items.
    if (memoria->primerDia == hoy) ++nuevosDeHoy;
    const QDate dia = vence(*memoria, opciones.retencion, opciones.parametros);
    // retraso is the number of days past due, and 0 when the item is due today.
    if (dia <= hoy) vencidos.append({i, dia.daysTo(hoy), recuerdoEl(*memoria, hoy, opciones.parametros)});
  }
  // Most overdue first, then least likely to be recalled; stable_sort keeps the order of elementos
  // on full ties.
  std::stable_sort(vencidos.begin(), vencidos.end(), [](const Vencido& a, const Vencido& b) {
    if (a.retraso != b.retraso) return a.retraso > b.retraso;
    return a.recuerdo < b.recuerdo;
  });
  QList<Elemento> porPrioridad;
  porPrioridad.reserve(vencidos.size());
  for (const Vencido& v : vencidos) porPrioridad.append(elementos[v.posicion]);

  // Due items and new items are separated on their own, so the first new item is not kept apart
  // from the last due one.
  QList<Elemento> orden = separa(porPrioridad);
  // E.g. with 20 per day, 15 already asked today and 30 new, 5 are asked; 25 already asked gives
  // 0; only 3 new gives 3.
  const int cupo = std::clamp(opciones.nuevosPorDia - nuevosDeHoy, 0, static_cast<int>(nuevos.size()));
  orden.append(separa(nuevos.first(cupo)));
  return orden;
}

QList<VencidosEnArchivo> vencidosPorArchivo(const Memorias& memorias, const QDate& hoy, double retencion,
                                            const ParametrosFsrs& p) {
  QHash<QPair<int, QString>, int> cuenta;
  for (auto it = memorias.cbegin(); it != memorias.cend(); ++it) {
    if (it->esNueva() || vence(*it, retencion, p) > hoy) continue;
    // Counts per program and path, whatever the question or way of asking.
    ++cuenta[{static_cast<int>(it.key().programa), it.key().ruta}];
  }
  QList<VencidosEnArchivo> lista;
  lista.reserve(cuenta.size());
  for (auto it = cuenta.cbegin(); it != cuenta.cend(); ++it)
    lista.append({static_cast<Programa>(it.key().first), it.key().second, it.value()});
  // Ties go by path, then by program, so the list does not follow the hash's iteration order.
  std::sort(lista.begin(), lista.end(), [](const VencidosEnArchivo& a, const VencidosEnArchivo& b) {
    if (a.cuantos != b.cuantos) return a.cuantos > b.cuantos;
    if (a.ruta != b.ruta) return a.ruta < b.ruta;
    return a.programa < b.programa;
  });
  return lista;
}

QList<int> prevision(const Memorias& memorias, const QDate& hoy, double retencion, int dias, const ParametrosFsrs& p) {
  // A negative dias gives an empty list.
  QList<int> porDia(std::max(dias, 0), 0);
  if (porDia.isEmpty()) return porDia;
  for (const Memoria& m : memorias) {
    if (m.esNueva()) continue;
    // Overdue items land on day 0. E.g. with dias at 30, an item due in 30 days or later is not
    // counted.
    const qint64 desdeHoy = std::max<qint64>(0, hoy.daysTo(vence(m, retencion, p)));
    if (desdeHoy < dias) ++porDia[desdeHoy];
  }
  return porDia;
}

namespace {

// Leaves out new items and sorts by ascending probability, with ties broken by path, question and
// way of asking.
QList<Recuerdo> ordenados(const Memorias& memorias, const std::function<double(const Memoria&)>& probabilidad) {
  QList<Recuerdo> lista;
  lista.reserve(memorias.size());
  for (auto it = memorias.cbegin(); it != memorias.cend(); ++it)
    if (!it->esNueva()) lista.append({it.key(), probabilidad(*it)});
  std::sort(lista.begin(), lista.end(), [](const Recuerdo& a, const Recuerdo& b) {
    if (a.probabilidad != b.probabilidad) return a.probabilidad < b.probabilidad;
    if (a.elemento.ruta != b.elemento.ruta) return a.elemento.ruta < b.elemento.ruta;
    if (a.elemento.pregunta != b.elemento.pregunta) return a.elemento.pregunta < b.elemento.pregunta;
    return a.elemento.modo < b.elemento.modo;
  });
  return lista;
}

}  // namespace

QList<Recuerdo> recuerdos(const Memorias& memorias, const QDate& hoy, const ParametrosFsrs& p) {
  // Recall on a day, through recuerdoEl; the overload below uses recuerdoEn at a moment.
  return ordenados(memorias, [&](const Memoria& m) { return recuerdoEl(m, hoy, p); });
}

QList<Recuerdo> recuerdos(const Memorias& memorias, const QDateTime& ahora, const ParametrosFsrs& p) {
  return ordenados(memorias, [&](const Memoria& m) { return recuerdoEn(m, ahora, p); });
}

}  // namespace historial
