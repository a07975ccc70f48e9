// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The real window, shown offscreen, driven with a user's keys and clicks; the
// desktop's dialogs and message boxes are scripted.

#include "comun/deffile.h"
#include "toolkit/testing/fake_services.h"
#include "toolkit/testing/input.h"
#include "zuvovidodara/ventana_glosario.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>
#include <vector>

namespace zuvo {

using Fichas = std::vector<comun::FichaDef>;

template <typename Fila>
std::string nombreDeFila(const testing::TestParamInfo<Fila>& info) {
  return info.param.nombre;
}

inline QByteArray contenido(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<unreadable>";
  return f.readAll();
}

inline void guarda(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// A glossary of n entries "t1".."tn" with definitions "d1".."dn".
inline QByteArray numerado(int n) {
  QByteArray bytes;
  for (int i = 1; i <= n; ++i) bytes += QStringLiteral("\"t%1\",\"d%1\"\r\n").arg(i).toLatin1();
  return bytes;
}

class Zuvovidodara : public testing::Test {
 protected:
  Zuvovidodara() {
    QCoreApplication::setApplicationName(QStringLiteral("Zuvovidodara"));
    // The user's own settings (the recent glossaries) stay untouched by the tests.
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(format, QSettings::UserScope, dir.filePath(QStringLiteral("ajustes")));
    form.carga();
    form.show();
    tktest::focusWindow(form);
  }

  QString ruta(const QString& nombre) const { return dir.filePath(nombre); }

  // As a user adds an entry: the term, Enter, the definition, Enter. A '\n' in the
  // definition is typed as Ctrl+Enter.
  void anade(const QString& termino, const QString& definicion) {
    tktest::type(form.cajaTermino, termino);
    tktest::pressEnter(form.cajaTermino);
    escribeDefinicion(definicion);
    tktest::pressEnter(form.cajaDefinicion);
  }

  void escribeDefinicion(const QString& definicion) {
    const QStringList lineas = definicion.split(QLatin1Char('\n'));
    for (int i = 0; i < lineas.size(); ++i) {
      if (i > 0) tktest::pressEnter(form.cajaDefinicion, /*control=*/true);
      tktest::type(form.cajaDefinicion, lineas[i]);
    }
  }

  void abre(const std::optional<QString>& respuesta) {
    services.fileDialogAnswers.push_back(respuesta);
    tktest::click(form.botonAbrir);
  }

  void abreGlosario(const QByteArray& bytes) {
    guarda(ruta("entrada.def"), bytes);
    abre(ruta("entrada.def"));
  }

  void graba(const QString& path) {
    services.fileDialogAnswers.push_back(path);
    tktest::click(form.botonGrabar);
  }

  // The glossary as held, in entry order.
  Fichas glosario() const {
    Fichas fichas;
    for (int i = 0; i <= (static_cast<int>(form.glosario.entradas().size()) - 1); ++i)
      fichas.push_back({form.glosario.entradas()[i].termino, form.glosario.entradas()[i].definicion});
    return fichas;
  }

  QStringList lista() const {
    QStringList items;
    for (int i = 0; i < form.listaTerminos.listCount(); ++i) items << form.listaTerminos.list(i);
    return items;
  }

  // The text of the selected list item, or nothing.
  std::optional<QString> seleccion() const {
    if (form.listaTerminos.listIndex() < 0) return std::nullopt;
    return form.listaTerminos.list(form.listaTerminos.listIndex());
  }

  QStringList mensajes() const {
    QStringList textos;
    for (const tk::MessageBoxCall& call : services.messageBoxes) textos << call.text;
    return textos;
  }

  QString foco() const {
    const tk::Control* c = form.focusedControl();
    return c ? c->name() : QStringLiteral("<none>");
  }

  QTemporaryDir dir;
  tktest::FakeServices services;
  zuvovidodara::VentanaGlosario form;
};

}  // namespace zuvo

namespace comun {
inline bool operator==(const FichaDef& a, const FichaDef& b) { return a.Termino == b.Termino && a.Texto == b.Texto; }

inline void PrintTo(const FichaDef& f, std::ostream* os) {
  *os << "{\"" << f.Termino.toStdString() << "\", \"" << f.Texto.toStdString() << "\"}";
}
}  // namespace comun
