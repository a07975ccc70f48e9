// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A started main window showing "mapa.jpg" with the points it is given, each case in
// a folder of its own.

#include "comun/windows1252.h"
#include "ventana_principal_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <utility>
#include <vector>

using Fichas = std::vector<std::pair<QString, QString>>;

// Records as the definitions-file writer lays them out.
inline QByteArray bytesDeFichas(const Fichas& fichas) {
  QByteArray bytes;
  for (const auto& [termino, texto] : fichas)
    bytes += "\"" + comun::aWindows1252(termino) + "\",\"" + comun::aWindows1252(texto) + "\"\r\n";
  return bytes;
}

class LinksTest : public VentanaPrincipalTest {
 protected:
  // A fresh folder, made current, for one row of a table.
  QString nuevaCarpeta() {
    const QString carpeta = path(QStringLiteral("caso%1").arg(++casos));
    EXPECT_TRUE(QDir().mkpath(carpeta));
    QDir::setCurrent(carpeta);
    return carpeta;
  }

  void escribe(const QString& nombre, const QByteArray& bytes) {
    QFile file(QDir::current().filePath(nombre));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << nombre.toStdString();
    file.write(bytes);
  }

  QByteArray lee(const QString& nombre) const {
    QFile file(QDir::current().filePath(nombre));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
  }

  bool existe(const QString& nombre) const { return QFileInfo::exists(QDir::current().filePath(nombre)); }

  void imagen(const QString& nombre, const QStringList& puntos) {
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(QColor(200, 220, 255));
    ASSERT_TRUE(image.save(QDir::current().filePath(nombre), "JPG"));
    QByteArray pts;
    for (int i = 0; i < puntos.size(); ++i)
      pts += "\"" + comun::aWindows1252(puntos[i]) + "\"," + QByteArray::number(20 + 40 * i) + ",50\r\n";
    if (!puntos.isEmpty()) escribe(nombre.left(nombre.size() - 4) + QStringLiteral(".PTS"), pts);
  }

  // Starts the program in a new folder and opens "mapa.jpg" with these points.
  brisoll::VentanaPrincipal& abre(const QStringList& puntos) {
    nuevaCarpeta();
    imagen(QStringLiteral("mapa.jpg"), puntos);
    brisoll::VentanaPrincipal& f = start();
    f.cargaImagen(QStringLiteral("mapa.jpg"));
    EXPECT_EQ(f.dibujo.cuantos(), puntos.size());
    return f;
  }

  QStringList puntos() const {
    QStringList nombres;
    for (int i = 0; i < form->edicion.listaPuntos.listCount(); ++i) nombres << form->edicion.listaPuntos.list(i);
    return nombres;
  }

  QStringList mensajes() const {
    QStringList textos;
    for (const tk::MessageBoxCall& call : services.messageBoxes) textos << call.text;
    return textos;
  }

  int casos = 0;
};
