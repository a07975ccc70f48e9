// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A started window with a picture and its points, and the moves of a student
// taking a test on them.

#include "comun/points_file.h"
#include "ventana_principal_fixture.h"

#include <functional>
#include <initializer_list>
#include <vector>

inline const QString Finalizado = QStringLiteral("Test  Finalizado");

// A started window with the real one-second timer stopped: the tests tick it
// themselves.
class TestMode : public VentanaPrincipalTest {
 protected:
  brisoll::VentanaPrincipal& abre(const QStringList& nombres) {
    brisoll::VentanaPrincipal& f = start();
    f.reloj.setEnabled(false);
    cargaImagen(QStringLiteral("mapa.jpg"), nombres);
    return f;
  }

  // A picture with its points file, the points spread over it, opened as the
  // browser opens it.
  void cargaImagen(const QString& archivo, const QStringList& nombres) {
    writeJpeg(archivo, 600, 420);
    QByteArray puntos;
    for (int i = 0; i < nombres.size(); ++i)
      puntos += comun::RegistroDePunto(nombres[i], static_cast<float>(40 + 60 * (i % 9)), 40 + 60 * (i / 9));
    writeBytes(archivo.left(archivo.size() - 4) + QStringLiteral(".PTS"), puntos);
    form->cargaImagen(archivo);
    ASSERT_EQ(form->dibujo.cuantos(), nombres.size());
  }

  // The point whose name the banner asks for, or -1.
  int preguntado() const {
    for (int i = 0; i < form->dibujo.cuantos(); ++i)
      if (form->edicion.listaPuntos.list(i) == form->cartel.caption()) return i;
    return -1;
  }

  // Clicks the asked point's marker, or the first other plain one; returns the
  // marker clicked.
  int responde(bool correcta) {
    const int q = preguntado();
    int marcador = q;
    for (int i = 0; !correcta && i < form->dibujo.cuantos(); ++i)
      if (i != q && !form->edicion.listaPuntos.list(i).startsWith(QLatin1Char('*'))) {
        marcador = i;
        break;
      }
    EXPECT_GE(marcador, 0);
    EXPECT_TRUE(correcta || marcador != q) << "no other plain point to click";
    if (marcador >= 0) tktest::mouseDown(form->marcadores[marcador], tk::LeftButton, 150, 150);
    return marcador;
  }

  // 'R' for a right answer, 'W' for a wrong one.
  void juega(const char* respuestas) {
    for (const char* r = respuestas; *r; ++r) responde(*r == 'R');
  }

  void tic(int veces) {
    for (int i = 0; i < veces; ++i) form->alTicReloj();
  }

  // The one owl picture on show, -1 for none, -2 for more than one.
  int buhoVisible() const {
    int visto = -1;
    for (int i = 0; i < 5; ++i)
      if (form->buho.buhos[i].visible()) visto = visto == -1 ? i : -2;
    return visto;
  }

  QString colores() const {
    QStringList c;
    for (int i = 0; i < form->dibujo.cuantos(); ++i) c << colourOf(form->marcadores[i]);
    return c.join(QLatin1Char(' '));
  }

  // Everything a student sees of the test, and the counters behind it.
  QString estado() const {
    const brisoll::VentanaPrincipal& f = *form;
    QStringList e;
    e << f.cartel.caption();
    for (int i = 0; i < 4; ++i) e << f.cifrasTest[i].caption();
    e << colores() << QString::number(buhoVisible());
    for (int v : {f.examen.puntuacion.numPregunta, f.examen.puntuacion.aciertos, f.examen.puntuacion.porcentaje,
                  f.examen.preguntaActual(), int(f.examen.terminado()), int(f.examen.puntuacion.segundos)})
      e << QString::number(v);
    for (int i = 0; i < 50; ++i) e << QString::number(int(f.examen.preguntado(i)));
    return e.join(QLatin1Char('|'));
  }

  std::vector<tk::Control*> panelTest() const {
    brisoll::VentanaPrincipal& f = *form;
    return {&f.cifrasTest[0],  &f.cifrasTest[1],      &f.cifrasTest[2],    &f.cifrasTest[3],
            &f.rotulosTest[0], &f.rotulosTest[1],     &f.rotulosTest[2],   &f.rotulosTest[3],
            &f.buho.marcoBuho, &f.botonReiniciarTest, &f.botonTerminarTest};
  }
  std::vector<tk::Control*> panelEdicion() const {
    brisoll::VentanaPrincipal& f = *form;
    return {&f.edicion.cajaNombre,        &f.edicion.rotuloNombre,
            &f.edicion.rotuloMemorizados, &f.edicion.cuentaPuntos,
            &f.edicion.botonAnadir,       &f.edicion.botonGrabarPuntos,
            &f.edicion.botonEliminar,     &f.botonTest,
            &f.textos.botonZuvovidodara,  &f.edicion.listaPuntos,
            &f.navegador.listaUnidades,   &f.navegador.listaCarpetas,
            &f.navegador.listaArchivos,   &f.fondoDatos,
            &f.navegador.fondoArchivos};
  }
  void esperaPaneles(bool test) const {
    for (tk::Control* c : panelTest()) EXPECT_EQ(tktest::onScreen(*c), test) << c->name().toStdString();
    for (tk::Control* c : panelEdicion()) EXPECT_EQ(tktest::onScreen(*c), !test) << c->name().toStdString();
  }
};

// The same, with the history in the test's folder instead of the user's, and the
// process's choice put back afterwards.
class TestModeWithHistory : public TestMode {
 protected:
  void SetUp() override {
    TestMode::SetUp();
    qputenv("BRISOLL_HISTORIAL", path(QStringLiteral("datos/historial.sqlite")).toUtf8());
  }
  void TearDown() override {
    TestMode::TearDown();
    qputenv("BRISOLL_HISTORIAL", historialDelProceso);
  }
  const QByteArray historialDelProceso = qgetenv("BRISOLL_HISTORIAL");
};
