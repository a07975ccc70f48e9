// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's own words in the user's language.

#include "toolkit/services.h"
#include "toolkit/testing/catalogue.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>

namespace {

using translations::Language;

// The captions of the buttons of a box the desktop's own services show, which is then
// closed as Escape closes it.
QStringList captionsOfARealMessageBox() {
  tk::setServices(nullptr);
  QStringList captions;
  QTimer::singleShot(0, [&captions] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(window);
      if (box == nullptr || !box->isVisible()) continue;
      for (const QAbstractButton* button : box->buttons()) captions << button->text();
      box->reject();
    }
  });
  EXPECT_EQ(tk::MsgBox(QStringLiteral("¿Seguir?"), tk::Buttons::OkCancel), tk::ResultCancel);
  std::sort(captions.begin(), captions.end());
  return captions;
}

// Why a program could not be started, as the desktop's own services tell it.
QString whyAMissingProgramDoesNotStart() {
  tk::setServices(nullptr);
  QString whyNot;
  EXPECT_FALSE(tk::services().startProcess(QStringLiteral("/no/such/program"), {}, QStringLiteral("/"), whyNot));
  return whyNot;
}

TEST(Language, TheDesktopServicesSpeakTheCataloguesLanguage) {
  EXPECT_EQ(captionsOfARealMessageBox(), (QStringList{QStringLiteral("Aceptar"), QStringLiteral("Cancelar")}));
  EXPECT_EQ(whyAMissingProgramDoesNotStart(), QStringLiteral("no existe /no/such/program"));
  const tktest::Catalogue english(Language::English);
  ASSERT_TRUE(english.loaded());
  EXPECT_EQ(captionsOfARealMessageBox(), (QStringList{QStringLiteral("Cancel"), QStringLiteral("OK")}));
  EXPECT_EQ(whyAMissingProgramDoesNotStart(), QStringLiteral("/no/such/program does not exist"));
}

}  // namespace
