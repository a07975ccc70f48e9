// SPDX-License-Identifier: GPL-3.0-or-later
// The review schedule over a fixed history of one picture and one glossary:
// what is due on a day, in what order a review asks it, how many new items the
// daily limit lets in, the counts per file and per day, and the recall chances.

#include "historial/schedule.h"

#include <gtest/gtest.h>

using namespace historial;

namespace {

const QDate Hoy(2026, 6, 15);
const QString Mapa = QStringLiteral("/mapas/Inicio.gif");
const QString Glosario = QStringLiteral("/glosarios/capitales.def");
const QString MapaMudo = QStringLiteral("Mapa mudo");

Elemento punto(const char* nombre, const QString& modo = ModoConMarcas) {
  return {Programa::Brisoll, Mapa, QString::fromUtf8(nombre), modo};
}
Elemento termino(const char* nombre) { return {Programa::Zuvovidodara, Glosario, QString::fromUtf8(nombre)}; }

OpcionesRepaso conNuevosPorDia(int cuantos) {
  OpcionesRepaso opciones;
  opciones.nuevosPorDia = cuantos;
  return opciones;
}
OpcionesRepaso conRetencion(double retencion) {
  OpcionesRepaso opciones;
  opciones.retencion = retencion;
  return opciones;
}

Contestacion el(const QDate& dia, bool acierto) { return {QDateTime(dia, QTime(18, 0)), acierto}; }

// A first right answer gives a stability of 2.31 days, due two days later.
const Historias Historia = {
    {punto("Ebro"), {el(QDate(2026, 6, 1), true)}},                    // due on the 3rd: 12 days late
    {punto("Ebro", MapaMudo), {el(QDate(2026, 6, 1), true)}},          // the same, asked on a blank map
    {termino("Francia"), {el(QDate(2026, 6, 5), true)}},               // due on the 7th: 8 days late
    {punto("Tajo"), {el(QDate(2026, 6, 10), true)}},                   // due on the 12th: 3 days late
    {punto("Duero"), {el(QDate(2026, 6, 14), true), el(Hoy, false)}},  // missed today: due again today
    {punto("Miño"), {el(QDate(2026, 6, 14), true)}},                   // due tomorrow
    {punto("Genil"), {el(Hoy, true)}},                                 // new this morning, due in two days
    {punto("Borrado"), {el(QDate(2026, 5, 1), false)}},                // a point no longer on the picture
};

// What a test of the picture asks: its points, all in the one way of asking.
const QList<Elemento> DelMapa = {punto("Ebro"),  punto("Tajo"), punto("Duero"),  punto("Miño"),
                                 punto("Genil"), punto("Sil"),  punto("Segura"), punto("Júcar")};

TEST(Agenda, WhatAReviewAsksAndInWhatOrder) {
  const Memorias memoriasDeHoy = memorias(Historia);
  struct Caso {
    const char* nombre;
    QList<Elemento> elementos;
    int nuevosPorDia;
    QList<Elemento> esperado;
  };
  const Caso casos[] = {
      {"one picture: most overdue first, then new ones",
       DelMapa,
       20,
       {punto("Ebro"), punto("Tajo"), punto("Duero"), punto("Sil"), punto("Segura"), punto("Júcar")}},
      {"the daily limit counts the new item already asked today",
       DelMapa,
       3,
       {punto("Ebro"), punto("Tajo"), punto("Duero"), punto("Sil"), punto("Segura")}},
      {"a limit used up today lets no new item in", DelMapa, 1, {punto("Ebro"), punto("Tajo"), punto("Duero")}},
      {"no new items at all", DelMapa, 0, {punto("Ebro"), punto("Tajo"), punto("Duero")}},
      {"one way of asking, as a test asks: a point answered only another way is new to it",
       {punto("Tajo", MapaMudo), punto("Ebro", MapaMudo), punto("Sil", MapaMudo)},
       20,
       {punto("Ebro", MapaMudo), punto("Tajo", MapaMudo), punto("Sil", MapaMudo)}},
      {"nothing asked yet: the new ones in their own order",
       {punto("Sil"), punto("Segura"), punto("Júcar")},
       2,
       {punto("Sil"), punto("Segura")}},
      {"nothing at all", {}, 20, {}},
  };
  for (const Caso& c : casos) {
    const QList<Elemento> orden = ordenDeRepaso(c.elementos, memoriasDeHoy, Hoy, conNuevosPorDia(c.nuevosPorDia));
    ASSERT_EQ(orden.size(), c.esperado.size()) << c.nombre;
    for (qsizetype i = 0; i < orden.size(); ++i)
      EXPECT_EQ(orden[i].pregunta + QLatin1Char('/') + orden[i].modo,
                c.esperado[i].pregunta + QLatin1Char('/') + c.esperado[i].modo)
          << c.nombre << ", place " << i;
  }
}

TEST(Agenda, TheDueDayMovesWithTheDesiredRetention) {
  const Memorias m = memorias(Historia);
  // Tajo is three days late at 0.90; at 0.70 its interval is 21 days and it is not due.
  EXPECT_TRUE(ordenDeRepaso({punto("Tajo")}, m, Hoy, conRetencion(0.90)).contains(punto("Tajo")));
  EXPECT_FALSE(ordenDeRepaso({punto("Tajo")}, m, Hoy, conRetencion(0.70)).contains(punto("Tajo")));
}

TEST(Agenda, DueCountsPerFile) {
  const Memorias m = memorias(Historia);
  // The deleted point is still counted from the history alone: nothing here knows
  // what the picture holds now.
  EXPECT_EQ(vencidosPorArchivo(m, Hoy, 0.90),
            (QList<VencidosEnArchivo>{{Programa::Brisoll, Mapa, 5}, {Programa::Zuvovidodara, Glosario, 1}}));
  EXPECT_EQ(vencidosPorArchivo(m, QDate(2026, 5, 1), 0.90), (QList<VencidosEnArchivo>{{Programa::Brisoll, Mapa, 1}}));
  EXPECT_TRUE(vencidosPorArchivo({}, Hoy, 0.90).isEmpty());
}

TEST(Agenda, DueCountsOverTheNextThirtyDays) {
  const QList<int> porDia = prevision(memorias(Historia), Hoy, 0.90);
  ASSERT_EQ(porDia.size(), DiasDePrevision);
  QList<int> esperado(DiasDePrevision, 0);
  esperado[0] = 6;  // Ebro twice, Francia, Tajo, Duero and the deleted point: late or due today
  esperado[1] = 1;  // Miño
  esperado[2] = 1;  // Genil
  EXPECT_EQ(porDia, esperado);
  EXPECT_EQ(prevision(memorias(Historia), Hoy, 0.90, 1), QList<int>{6});
  EXPECT_TRUE(prevision(memorias(Historia), Hoy, 0.90, 0).isEmpty());
}

TEST(Agenda, RecallChancesWorstFirst) {
  const QList<Recuerdo> lista = recuerdos(memorias(Historia), Hoy);
  QStringList orden;
  for (const Recuerdo& r : lista) orden.append(r.elemento.pregunta + QLatin1Char('/') + r.elemento.modo);
  EXPECT_EQ(orden, (QStringList{QStringLiteral("Borrado/Con marcas"), QStringLiteral("Ebro/Con marcas"),
                                QStringLiteral("Ebro/Mapa mudo"), QStringLiteral("Francia/Con marcas"),
                                QStringLiteral("Tajo/Con marcas"), QStringLiteral("Miño/Con marcas"),
                                QStringLiteral("Duero/Con marcas"), QStringLiteral("Genil/Con marcas")}));
  // Two weeks after a first right answer (stability 2.3065), from the published curve.
  EXPECT_NEAR(lista[1].probabilidad, 0.7415851604546642, 1e-9);
  EXPECT_NEAR(lista[5].probabilidad, 0.9468474993825461, 1e-9);  // one day after
}

}  // namespace
