// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The review schedule over every item the user has been asked: which are due on
// a day and in what order a review asks them, how many fall due in the days to
// come, and how likely each is to be recalled now. All of it is computed from
// the stored answers alone, through the memory model.
//
// An item is one point of a picture or one term of a glossary in one way of
// asking: the same point asked on a blank map is learnt apart from the point
// picked among the markers.

#include "historial/fsrs.h"
#include "historial/history.h"

#include <QHash>
#include <QList>
#include <QString>

namespace historial {

// The way of asking of every run stored before there was a choice.
inline const QString ModoConMarcas = QStringLiteral("Con marcas");

inline constexpr int NuevosPorDiaPorDefecto = 20;
inline constexpr int DiasDePrevision = 30;

struct Elemento {
  Programa programa = Programa::Brisoll;
  QString ruta;      // the picture or glossary, by absolute path
  QString pregunta;  // the point or term
  QString modo = ModoConMarcas;

  friend bool operator==(const Elemento&, const Elemento&) = default;
};

size_t qHash(const Elemento& elemento, size_t semilla = 0);

// Every item's answers, oldest first.
using Historias = QHash<Elemento, QList<Contestacion>>;
using Memorias = QHash<Elemento, Memoria>;

Memorias memorias(const Historias& historias, const ParametrosFsrs& p = {});

struct OpcionesRepaso {
  double retencion = RetencionPorDefecto;
  int nuevosPorDia = NuevosPorDiaPorDefecto;
  ParametrosFsrs parametros;
};

// What a review on `hoy` asks of `elementos` (the items of a picture or glossary
// as they are now, in their own order): the due ones, most overdue first, then
// the new ones in the order given, as many as the daily limit leaves after the
// new ones already asked that day. Items of one picture or glossary, and the ways
// of asking of one point, are kept apart where another choice exists. Answers of
// items no longer among `elementos` are left out.
QList<Elemento> ordenDeRepaso(const QList<Elemento>& elementos, const Memorias& memorias, const QDate& hoy,
                              const OpcionesRepaso& opciones = {});

struct VencidosEnArchivo {
  Programa programa = Programa::Brisoll;
  QString ruta;
  int cuantos = 0;

  friend bool operator==(const VencidosEnArchivo&, const VencidosEnArchivo&) = default;
};

// How many items are due on `hoy` (or overdue) in each picture or glossary, the
// most first; files with none are left out.
QList<VencidosEnArchivo> vencidosPorArchivo(const Memorias& memorias, const QDate& hoy, double retencion,
                                            const ParametrosFsrs& p = {});

// How many items fall due on each of `dias` days from `hoy`: the first counts
// those already overdue too.
QList<int> prevision(const Memorias& memorias, const QDate& hoy, double retencion, int dias = DiasDePrevision,
                     const ParametrosFsrs& p = {});

struct Recuerdo {
  Elemento elemento;
  double probabilidad = 0;
};

// Each item's chance of being recalled on `hoy`, the least likely first. New
// items have no such chance and are left out.
QList<Recuerdo> recuerdos(const Memorias& memorias, const QDate& hoy, const ParametrosFsrs& p = {});
// The same at a moment: items answered that day count the hours since.
QList<Recuerdo> recuerdos(const Memorias& memorias, const QDateTime& ahora, const ParametrosFsrs& p = {});

}  // namespace historial
