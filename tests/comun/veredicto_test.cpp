// SPDX-License-Identifier: GPL-3.0-or-later
#include "comun/veredicto.h"

#include "comun/archivo_zonas.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace comun;

namespace {

QJsonObject tabla() {
  QFile archivo(QStringLiteral(AREA_HIT_CASES));
  if (!archivo.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(archivo.readAll()).object();
}

// The web page's tests judge the same table, so that the program and the page
// agree on every click.
TEST(Veredicto, EveryRowOfTheSharedTableIsJudgedAsItSays) {
  const QJsonObject t = tabla();
  ASSERT_FALSE(t.value("cases").toArray().isEmpty()) << "the table " AREA_HIT_CASES " could not be read";
  std::vector<Objetivo> objetivos;
  for (const auto& valor : t.value("points").toArray()) {
    const QJsonObject p = valor.toObject();
    objetivos.emplace_back(p.value("name").toString(), float(p.value("x").toDouble()), p.value("y").toInt());
  }
  QByteArray zon;
  for (const auto& linea : t.value("zon").toArray()) zon += linea.toString().toUtf8() + '\n';
  const auto indice = [&](const QString& nombre) {
    for (size_t i = 0; i < objetivos.size(); ++i)
      if (objetivos[i].nombre == nombre) return static_cast<int>(i);
    return -1;
  };
  const LecturaDeZonas lectura = LeeZonas(
      zon, [&](const QString& nombre) { return indice(nombre) >= 0; }, QStringLiteral("tabla.ZON"));
  ASSERT_TRUE(lectura.aviso.isEmpty()) << lectura.aviso.toStdString();
  for (const ParteDeZona& parte : lectura.partes) {
    Objetivo& o = objetivos[static_cast<size_t>(indice(parte.nombre))];
    if (o.zona() == nullptr) o.geometria = Zona{};
    std::get<Zona>(o.geometria).partes.push_back(parte.figura);
  }

  const double tolerancia = t.value("tolerance").toDouble();
  for (const auto& valor : t.value("cases").toArray()) {
    const QJsonObject caso = valor.toObject();
    const QJsonArray clic = caso.value("click").toArray();
    const int preguntado = indice(caso.value("asked").toString());
    ASSERT_GE(preguntado, 0) << caso.value("what").toString().toStdString();
    const Veredicto v = juzgaClic(objetivos, preguntado, QPointF(clic[0].toDouble(), clic[1].toDouble()), tolerancia);
    const QString clicado = v.clicado < 0 ? QString() : objetivos[static_cast<size_t>(v.clicado)].nombre;
    EXPECT_EQ(v.correcto, caso.value("right").toBool()) << caso.value("what").toString().toStdString();
    EXPECT_EQ(clicado, caso.value("clicked").toString()) << caso.value("what").toString().toStdString();
  }
}

TEST(Veredicto, TheDistanceIsToTheAskedAreaOrPlace) {
  std::vector<Objetivo> objetivos{{QStringLiteral("Cuadro"), 0, 0}, {QStringLiteral("Punto"), 500, 500}};
  objetivos[0].geometria = Zona{{Figura::rectangulo(QRect(0, 0, 100, 100))}};
  EXPECT_EQ(juzgaClic(objetivos, 0, {50, 50}, 40).distancia, 0);
  EXPECT_NEAR(juzgaClic(objetivos, 0, {130, 140}, 40).distancia, 50, 1e-9);
  EXPECT_NEAR(juzgaClic(objetivos, 1, {500, 530}, 40).distancia, 30, 1e-9);
  const Veredicto fuera = juzgaClic(objetivos, 5, {1, 1}, 40);
  EXPECT_FALSE(fuera.correcto);
  EXPECT_EQ(fuera.clicado, -1);
}

}  // namespace
