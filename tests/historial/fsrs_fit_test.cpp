// SPDX-License-Identifier: GPL-3.0-or-later
// The fitting of the memory model's weights against the reference optimizer,
// fsrs-rs at commit 479cbf42f858aa8086d6e2c4900bc62a9e66c79c: the figures below
// are the expected values of its own tests (src/parameter_initialization.rs,
// src/parameter_clipper.rs, and the FSRS-6 small batch of src/training.rs's
// test_loss_and_grad), which it computes in single precision.

#include "historial/fsrs_fit.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <random>

using namespace historial;

namespace {

// The reference's pretraining sample: first grade "Again", asked again after 1 to 5 days.
const std::vector<GrupoInicial> GruposDeReferencia = {
    {1.0, 0.86666667, 435.0}, {2.0, 0.90721649, 97.0}, {3.0, 0.73015873, 63.0},
    {4.0, 0.76315789, 38.0},  {5.0, 0.67857143, 28.0},
};

TEST(AjusteDePesos, InitialStabilityLossAndSearchMatchTheReference) {
  const double porDefecto = ParametrosFsrs::PorDefecto[0];
  EXPECT_NEAR(perdidaInicial(GruposDeReferencia, 0.7840586, porDefecto), 279.9206961069712, 1e-6);
  EXPECT_NEAR(perdidaInicial(GruposDeReferencia, 0.7840590622451964, porDefecto), 279.9206977311556, 1e-6);
  EXPECT_NEAR(estabilidadInicialOptima(GruposDeReferencia, 0.94302857, porDefecto), 0.7355089, 1e-6);
}

TEST(AjusteDePesos, InitialStabilitiesAreOrderedAndFilledInAsTheReferenceDoes) {
  struct Caso {
    QMap<int, double> halladas;
    QMap<int, int> cuantos;
    std::array<double, 4> esperadas;
  };
  const Caso casos[] = {
      {{{1, 0.4}, {3, 2.3}, {4, 10.9}}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, {0.4, 1.1227008, 2.3, 10.9}},
      {{{2, 0.35}}, {{2, 1}}, {0.05738148, 0.35, 0.6242943, 2.2453482}},
  };
  for (const Caso& c : casos) {
    const std::optional<std::array<double, 4>> s = completaIniciales(c.halladas, c.cuantos);
    ASSERT_TRUE(s.has_value());
    for (int i = 0; i < 4; ++i) EXPECT_NEAR((*s)[i], c.esperadas[i], 1e-6 * c.esperadas[i]) << i;
  }
  EXPECT_FALSE(completaIniciales({}, {}).has_value());

  // The two grades the programs record: Hard and Easy come out between and above,
  // and an Again above Good on fewer answers gives way to Good.
  const std::optional<std::array<double, 4>> dos = completaIniciales({{1, 3.0}, {3, 2.0}}, {{1, 5}, {3, 50}});
  ASSERT_TRUE(dos.has_value());
  EXPECT_DOUBLE_EQ((*dos)[0], 2.0);
  EXPECT_DOUBLE_EQ((*dos)[2], 2.0);
  const std::optional<std::array<double, 4>> abiertos = completaIniciales({{1, 0.5}, {3, 3.0}}, {{1, 5}, {3, 50}});
  ASSERT_TRUE(abiertos.has_value());
  EXPECT_TRUE(std::is_sorted(abiertos->begin(), abiertos->end()));
  EXPECT_DOUBLE_EQ((*abiertos)[0], 0.5);
  EXPECT_DOUBLE_EQ((*abiertos)[2], 3.0);
}

TEST(AjusteDePesos, ClippingKeepsEachWeightWithinItsPublishedBounds) {
  std::array<double, 21> w = ParametrosFsrs::PorDefecto;
  const std::array<double, 9> fuera = {0.0, -1000.0, 1000.0, 0.0, 1000.0, -1000.0, 1.0, 0.25, -0.1};
  const std::array<double, 9> dentro = {0.001, 0.001, 100.0, 0.001, 10.0, 0.001, 1.0, 0.25, 0.0};
  std::copy(fuera.begin(), fuera.end(), w.begin());
  const std::array<double, 21> recortados = recortaPesos(w);
  for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(recortados[i], dentro[i]) << i;
  // The published defaults are inside every bound; a weight that is not a number goes back to its default.
  EXPECT_EQ(recortaPesos(ParametrosFsrs::PorDefecto), ParametrosFsrs::PorDefecto);
  w = ParametrosFsrs::PorDefecto;
  w[20] = std::nan("");
  w[7] = 0.9;
  EXPECT_DOUBLE_EQ(recortaPesos(w)[20], ParametrosFsrs::PorDefecto[20]);
  EXPECT_DOUBLE_EQ(recortaPesos(w)[7], 0.75);
}

// The reference's batch of four items, one per column: the days before each
// answer and its grade; the last answer of each is the one scored.
std::vector<Secuencia> loteDeReferencia() {
  const int dias[4][7] = {
      {0, 0, 0, 0, 1, 3, 4}, {0, 0, 0, 1, 3, 6, 11}, {0, 0, 0, 1, 3, 6, 12}, {0, 0, 1, 3, 5, 12, 23}};
  const int notas[4][7] = {{1, 3, 1, 4, 3, 2, 3}, {2, 4, 4, 3, 1, 3, 3}, {3, 2, 4, 3, 3, 3, 3}, {4, 4, 3, 3, 3, 4, 1}};
  std::vector<Secuencia> lote(4);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 7; ++j) lote[i].push_back({dias[i][j], notas[i][j]});
  return lote;
}

TEST(AjusteDePesos, LossAndGradientOnASmallBatchMatchTheReference) {
  // The parameters that test starts from (an early FSRS-6 set).
  const ParametrosFsrs p{{0.2172, 1.1771, 3.2602, 16.1507, 7.0114, 0.57,   2.0966, 0.0069, 1.5261, 0.112, 1.0178,
                          1.849,  0.1133, 0.3127, 2.2934,  0.2191, 3.0004, 0.7536, 0.3332, 0.1437, 0.2}};
  // Only the last answer of each item is scored there: the same items without it
  // give what the answers before cost.
  std::vector<Secuencia> lote = loteDeReferencia();
  std::vector<Secuencia> sinUltima = lote;
  for (Secuencia& s : sinUltima) s.pop_back();
  EXPECT_NEAR(perdidaTotal(lote, p) - perdidaTotal(sinUltima, p), 4.514678, 1e-4);

  const std::array<double, 21> g = gradiente(lote, p);
  const std::array<double, 21> gAntes = gradiente(sinUltima, p);
  const std::pair<int, double> esperados[] = {
      {0, -0.09797614},  {2, -0.0013130545}, {4, 0.0407578},      {5, -0.059734516}, {6, 0.030936655},
      {7, -1.0551243},   {8, 0.5905802},     {9, -3.1485205},     {10, 0.5726496},   {11, -0.020666558},
      {12, 0.055198837}, {13, -0.1750127},   {14, -0.0013422092}, {20, 0.24273443},
  };
  for (const auto& [i, esperado] : esperados) EXPECT_NEAR(g[i] - gAntes[i], esperado, 1e-4) << "w" << i;
  // Hard, Easy and the same-day rule are left as they start.
  for (int i : {1, 3, 15, 16, 17, 18, 19}) EXPECT_EQ(g[i], 0.0) << "w" << i;

  // The pull towards the start after the reference's first step, over a tanda of 512 of 1000 cases, doubled.
  const std::array<double, 21> trasUnPaso = {0.2572,     1.2170999, 3.3001997, 16.1107,    6.9714003,  0.61,
                                             2.0566,     0.0469,    1.4861001, 0.15200001, 0.97779995, 1.8889999,
                                             0.07330001, 0.3527,    2.3333998, 0.2591,     2.9604,     0.7136,
                                             0.37319994, 0.1837,    0.16000001};
  EXPECT_NEAR(penalizacionDePesos(trasUnPaso, p.w) * 512.0 / 1000.0 * 2.0, 0.67711174, 1e-5);
}

TEST(AjusteDePesos, ReplayPredictsAsTheSchedule) {
  // The fitting's replay and the schedule's must be one model: the loss summed
  // from the schedule's memories equals the fitting's.
  Historias historias;
  std::mt19937 azar(7);
  const QDateTime inicio(QDate(2026, 1, 5), QTime(9, 0));
  for (int item = 0; item < 20; ++item) {
    QList<Contestacion>& lista = historias[{Programa::Brisoll, QStringLiteral("/mapa.jpg"), QString::number(item)}];
    QDateTime cuando = inicio;
    for (int i = 0; i < 8; ++i) {
      cuando = cuando.addSecs(static_cast<qint64>(azar() % 6) * 86400 + 600);
      lista.append({cuando, azar() % 3 != 0});
    }
  }
  double suma = 0;
  int casos = 0;
  for (const QList<Contestacion>& lista : historias) {
    Memoria m;
    for (const Contestacion& c : lista) {
      if (!m.esNueva() && m.ultimoDia.daysTo(c.fecha.date()) > 0) {
        const double r = recuerdoEl(m, c.fecha.date());
        suma -= std::log(c.acierto ? r : 1.0 - r);
        ++casos;
      }
      m = anade(m, c);
    }
  }
  const std::vector<Secuencia> secuencias = secuenciasDe(historias);
  EXPECT_EQ(casosDeAjuste(secuencias), casos);
  EXPECT_NEAR(perdidaMedia(secuencias, {}), suma / casos, 1e-9);
}

// A pupil whose memory follows weights unlike the defaults: each item asked when
// its chance of recall falls near 85 %, its answer drawn from that chance.
std::vector<Secuencia> alumnoSintetico(const ParametrosFsrs& verdad, int items, unsigned semilla) {
  std::mt19937 azar(semilla);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  std::vector<Secuencia> secuencias;
  for (int k = 0; k < items; ++k) {
    Secuencia sec;
    Memoria m;
    QDate dia(2026, 1, 1);
    dia = dia.addDays(static_cast<int>(azar() % 30));
    bool acierto = u(azar) < 0.6;
    m = anade(m, {QDateTime(dia, QTime(10, 0)), acierto}, verdad);
    sec.push_back({0, acierto ? 3 : 1});
    for (int i = 0; i < 6; ++i) {
      const int espera =
          std::max(1, static_cast<int>(std::lround(intervalo(m.estabilidad, 0.85, verdad) * (0.5 + u(azar)))));
      dia = dia.addDays(espera);
      acierto = u(azar) < recuerdoEl(m, dia, verdad);
      m = anade(m, {QDateTime(dia, QTime(10, 0)), acierto}, verdad);
      sec.push_back({espera, acierto ? 3 : 1});
    }
    secuencias.push_back(std::move(sec));
  }
  return secuencias;
}

ParametrosFsrs pesosDistintos() {
  ParametrosFsrs p;
  p.w[0] = 1.5;   // misses forgotten slower
  p.w[2] = 6.0;   // first recalls kept longer
  p.w[8] = 1.2;   // recalls strengthen less
  p.w[20] = 0.4;  // a steeper curve
  return p;
}

TEST(AjusteDePesos, TheCasesDecideHowMuchIsFittedAndOnlyABetterFitIsKept) {
  const ParametrosFsrs verdad = pesosDistintos();
  struct Caso {
    int items;
    NivelDeAjuste nivel;
  };
  // 6 cases an item: under 64, between, and over 400.
  for (const Caso& c :
       {Caso{10, NivelDeAjuste::Partida}, Caso{30, NivelDeAjuste::Iniciales}, Caso{200, NivelDeAjuste::Todos}}) {
    const std::vector<Secuencia> secuencias = alumnoSintetico(verdad, c.items, 11);
    const Ajuste ajuste = ajustaPesos(secuencias);
    EXPECT_EQ(ajuste.casos, c.items * 6);
    EXPECT_EQ(ajuste.nivel, c.nivel) << c.items;
    EXPECT_NEAR(ajuste.perdidaDePartida, perdidaMedia(secuencias, {}), 1e-12);
    if (ajuste.propios()) {
      EXPECT_LT(ajuste.perdida, ajuste.perdidaDePartida);
      EXPECT_EQ(recortaPesos(ajuste.parametros.w), ajuste.parametros.w);
    } else {
      EXPECT_EQ(ajuste.parametros.w, ParametrosFsrs::PorDefecto);
    }
    if (c.nivel == NivelDeAjuste::Iniciales) {
      for (int i = 4; i < 21; ++i) EXPECT_EQ(ajuste.parametros.w[i], ParametrosFsrs::PorDefecto[i]) << i;
    }
    if (c.nivel == NivelDeAjuste::Todos) {
      for (int i : {15, 16, 17, 18, 19}) EXPECT_EQ(ajuste.parametros.w[i], ParametrosFsrs::PorDefecto[i]) << i;
    }
  }

  // Answers the defaults already predict well: nothing fitted is kept unless strictly better.
  const std::vector<Secuencia> comoPartida = alumnoSintetico({}, 80, 5);
  const Ajuste ajuste = ajustaPesos(comoPartida);
  if (ajuste.propios()) {
    EXPECT_LT(ajuste.perdida, ajuste.perdidaDePartida);
  } else {
    EXPECT_DOUBLE_EQ(ajuste.perdida, ajuste.perdidaDePartida);
  }
}

TEST(AjusteDePesos, FitsAgainWhenTheCasesHaveDoubledOrAThresholdIsCrossed) {
  struct Caso {
    int casos, ultimo;
    bool toca;
  };
  for (const Caso& c :
       {Caso{63, 0, false}, Caso{64, 0, true}, Caso{127, 64, false}, Caso{128, 64, true}, Caso{399, 250, false},
        Caso{400, 250, true}, Caso{799, 400, false}, Caso{800, 400, true}, Caso{70, 200, false}})
    EXPECT_EQ(tocaAjustar(c.casos, c.ultimo), c.toca) << c.casos << " " << c.ultimo;
}

}  // namespace
