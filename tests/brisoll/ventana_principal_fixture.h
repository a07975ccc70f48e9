// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A started main window in a folder of its own, with scripted desktop services:
// the common ground of the main program's tests.

#include "brisoll/ventana_principal.h"
#include "toolkit/testing/fake_services.h"
#include "toolkit/testing/input.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

class VentanaPrincipalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    // The window's remembered choices go to this test's folder, never the user's.
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(format, QSettings::UserScope, folder.filePath(QStringLiteral("ajustes")));
  }
  void TearDown() override {
    form.reset();
    QDir::setCurrent(previous);
  }

  // Starts the program as a user would, and dismisses the welcome window unless
  // told not to.
  brisoll::VentanaPrincipal& start(QSizeF screenPixels = {1024, 768}, bool dismissWelcome = true) {
    services.screen = screenPixels * 15.0;
    form.reset();
    form = std::make_unique<brisoll::VentanaPrincipal>();
    form->arranca();
    if (dismissWelcome) {
      tktest::click(form->bienvenida.botonAceptar);
      tktest::focusWindow(*form);
    }
    return *form;
  }

  // Lets the window paint, and what it leaves until then run.
  void untilPainted() {
    bool painted = false;
    form->afterFirstPaint([&painted] { painted = true; });
    for (QDeadlineTimer limit(5000); !painted && !limit.hasExpired();)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(painted);
  }

  QString path(const QString& name) const { return folder.filePath(name); }

  // A plain JPEG picture of the given size in pixels.
  void writeJpeg(const QString& name, int width, int height, QColor color = QColor(200, 220, 255)) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    ASSERT_TRUE(image.save(path(name), "JPG")) << name.toStdString();
  }

  // A GIF picture (Qt writes no GIF, so one of the program's own is copied).
  void writeGif(const QString& name) {
    QFile::remove(path(name));
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/assets/bienvenida.gif"), path(name)));
  }

  void writeBytes(const QString& name, const QByteArray& bytes) {
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QByteArray readBytes(const QString& name) const {
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Types the name, marks the place (twips on the picture) and presses "Añadir".
  void addPoint(const QString& name, double xTwips, double yTwips) {
    brisoll::VentanaPrincipal& f = *form;
    f.edicion.cajaNombre.setText(QString());
    tktest::type(f.edicion.cajaNombre, name);
    tktest::mouseDown(f.imagen, tk::LeftButton, xTwips, yTwips);
    tktest::click(f.edicion.botonAnadir);
  }

  // Which of the three source pictures a marker shows.
  QString colourOf(const tk::Mark& marker) const {
    const qint64 key = marker.picture().cacheKey();
    if (key == form->bolaAmarilla.picture().cacheKey()) return QStringLiteral("yellow");
    if (key == form->bolaAzul.picture().cacheKey()) return QStringLiteral("blue");
    if (key == form->bolaRoja.picture().cacheKey()) return QStringLiteral("red");
    return QStringLiteral("other");
  }

  tktest::FakeServices services;
  QTemporaryDir folder;
  QString previous;
  std::unique_ptr<brisoll::VentanaPrincipal> form;
};
