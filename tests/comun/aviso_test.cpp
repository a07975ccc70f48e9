// SPDX-License-Identifier: GPL-3.0-or-later
#include "comun/aviso.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

using comun::Aviso;
using comun::BanderaVigilada;
using comun::Suscripcion;

// Listeners run in the order they subscribed; each Suscripcion is held so that its listener keeps
// hearing.
TEST(Aviso, EveryListenerHearsInTheOrderItSubscribed) {
  Aviso<int> aviso;
  std::string oido;
  Suscripcion a = aviso.escucha([&](int n) { oido += "a" + std::to_string(n); });
  Suscripcion b = aviso.escucha([&](int n) { oido += "b" + std::to_string(n); });
  aviso.avisa(7);
  EXPECT_EQ(oido, "a7b7");
}

TEST(Aviso, AListenerHearsOnlyWhileItsSubscriptionLives) {
  Aviso<> aviso;
  int oidos = 0;
  {
    Suscripcion s = aviso.escucha([&] { ++oidos; });
    aviso.avisa();
    // Moving the subscription keeps the listener: it hears both notices inside the scope and none
    // after it.
    Suscripcion movida = std::move(s);
    aviso.avisa();
  }
  aviso.avisa();
  EXPECT_EQ(oidos, 2);

  // A subscription outliving what it listened to ends quietly.
  std::optional<Aviso<>> breve(std::in_place);
  Suscripcion huerfana = breve->escucha([&] { ++oidos; });
  // The notifier goes first; ending the subscription afterwards does nothing and calls nothing.
  breve.reset();
  huerfana.termina();
  EXPECT_EQ(oidos, 2);
}

TEST(Aviso, AListenerMayLeaveOrSendAnotherAwayWhileHearing) {
  Aviso<> aviso;
  std::string oido;
  Suscripcion segunda;
  // During the first notice the first listener ends the second, which subscribed after it, and
  // then itself. So the second is never called, and the next notice reaches no one.
  Suscripcion primera = aviso.escucha([&] {
    oido += "1";
    segunda.termina();
    primera.termina();
  });
  segunda = aviso.escucha([&] { oido += "2"; });
  aviso.avisa();
  aviso.avisa();
  EXPECT_EQ(oido, "1");
}

TEST(Aviso, ACopyOfAWatchedFlagKeepsItsValueButNoListener) {
  BanderaVigilada bandera;
  std::string fijados;
  Suscripcion s = bandera.alFijar.escucha([&](bool v) { fijados += v ? "1" : "0"; });
  // Each bool assigned is sent to alFijar's listeners.
  bandera = true;
  bandera = true;
  bandera = false;
  EXPECT_EQ(fijados, "110") << "every assignment is news, the same value again too";

  // The copy takes only the value: setting it reaches no listener of the original and leaves the
  // original false.
  BanderaVigilada copia = bandera;
  copia = true;
  EXPECT_TRUE(copia);
  EXPECT_FALSE(bandera);
  EXPECT_EQ(fijados, "110");
  // Assigning the copy back sets the original's value and notifies its listener with 1.
  bandera = copia;
  EXPECT_TRUE(bandera);
  EXPECT_EQ(fijados, "1101") << "assigning a copy back sets the value, and tells";
}
