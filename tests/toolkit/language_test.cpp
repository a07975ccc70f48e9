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

using tk::Language;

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

TEST(Language, MessageBoxButtonsSpeakTheCataloguesLanguage) {
  EXPECT_EQ(captionsOfARealMessageBox(), (QStringList{QStringLiteral("Aceptar"), QStringLiteral("Cancelar")}));
  const tktest::Catalogue english(Language::English);
  ASSERT_TRUE(english.loaded());
  EXPECT_EQ(captionsOfARealMessageBox(), (QStringList{QStringLiteral("Cancel"), QStringLiteral("OK")}));
}

}  // namespace
