// SPDX-License-Identifier: GPL-3.0-or-later
#include "comun/typed_answer.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace comun;

namespace {

// The web page's test runs the same table, so that both programs and the page judge
// every answer alike.
QJsonArray casos() {
  QFile archivo(QStringLiteral(TYPED_ANSWER_CASES));
  if (!archivo.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(archivo.readAll()).array();
}

TEST(TypedAnswer, EveryRowOfTheSharedTableIsJudgedAsItSays) {
  const QJsonArray filas = casos();
  ASSERT_FALSE(filas.isEmpty()) << "the table " TYPED_ANSWER_CASES " could not be read";
  for (const auto& valor : filas) {
    const QJsonObject fila = valor.toObject();
    ASSERT_TRUE(fila.value("asked").isString() && fila.value("typed").isString() && fila.value("right").isBool());
    const QString preguntado = fila.value("asked").toString();
    const QString escrito = fila.value("typed").toString();
    EXPECT_EQ(respuestaEscritaCorrecta(preguntado, escrito), fila.value("right").toBool())
        << "asked «" << preguntado.toStdString() << "», typed «" << escrito.toStdString() << "»";
  }
}

TEST(TypedAnswer, TheComparableFormKeepsTheMarksOfOtherScripts) {
  const struct {
    const char* texto;
    const char* forma;
  } filas[] = {
      {"  Cádiz ", "cadiz"}, {"Straße", "strasse"}, {"İstanbul", "istanbul"},
      {"Iğdır", "igdir"},    {"Łódź", "lodz"},      {"Ἀθῆναι", "αθηναι"},
      {"Ёж", "еж"},          {"कुल", "कुल"},          {"", ""},
  };
  for (const auto& fila : filas)
    EXPECT_EQ(formaComparable(QString::fromUtf8(fila.texto)), QString::fromUtf8(fila.forma)) << fila.texto;
}

}  // namespace
