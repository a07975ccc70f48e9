// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window of Brisoll: the models, the controls that tie the concerns together
// and one member per concern, each a class with controls of its own (the point
// editing, the viewport, the links and texts...); the window's own handlers are in
// ventana_principal_<feature>.cpp.

#include "aprendizaje/linea_de_repaso.h"
#include "aprendizaje/seguimiento.h"
#include "brisoll/buho.h"
#include "brisoll/edicion_de_puntos.h"
#include "brisoll/eleccion_de_modo.h"
#include "brisoll/enlaces_y_textos.h"
#include "brisoll/examen/examen.h"
#include "brisoll/formas_de_preguntar.h"
#include "brisoll/herramientas_de_zona.h"
#include "brisoll/imagen_por_teclado.h"
#include "brisoll/mandos_de_repaso.h"
#include "brisoll/menu_leccion.h"
#include "brisoll/navegador_de_imagenes.h"
#include "brisoll/practica_del_alumno.h"
#include "brisoll/puntos/colocacion.h"
#include "brisoll/puntos/vista.h"
#include "brisoll/ventana_bienvenida.h"
#include "brisoll/zoom_de_imagen.h"
#include "toolkit/controls.h"
#include "toolkit/file_lists.h"
#include "toolkit/form.h"
#include "toolkit/interface_scale.h"
#include "toolkit/mark_layer.h"
#include "toolkit/shortcut.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QTransform>
#include <array>
#include <functional>
#include <map>
#include <memory>

namespace brisoll {

// The least the main window needs, in twips: the designed width, and the control
// column's height with the free rows it keeps under the ways of asking.
inline const QSizeF TamanoNecesario{11880, 11500};

class VentanaPrincipal : public tk::Form {
 public:
  VentanaPrincipal();
  ~VentanaPrincipal() override;

  // Start-up: lays the window out over the screen, shows it and hands over to the
  // welcome window.
  void arranca();

  // The welcome window, loaded hidden with the main window.
  VentanaBienvenida bienvenida;

  // The points of the picture on show, the test on them, and what the window shows
  // of the picture and its panels; first, so that every concern below finds them.
  comun::Lamina dibujo;
  examen::Examen examen;
  puntos::Vista vista;

  // Controls, in the order they are stacked: later ones are drawn above.
  tk::Shape fondoDatos{*this, QStringLiteral("fondoDatos")};
  NavegadorDeImagenes navegador{*this};
  tk::Button botonTest{*this, QStringLiteral("botonTest")};
  // The test panel: the captions and figures of the question number, the right
  // answers, the percentage and the seconds.
  tk::ControlArray<tk::Label> rotulosTest{*this, QStringLiteral("rotulosTest"), 4};
  tk::Button botonReiniciarTest{*this, QStringLiteral("botonReiniciarTest")};
  tk::Button botonTerminarTest{*this, QStringLiteral("botonTerminarTest")};
  // The banner over the picture: the name asked, typed or clicked.
  tk::Label cartel{*this, QStringLiteral("cartel")};
  tk::ControlArray<tk::Label> cifrasTest{*this, QStringLiteral("cifrasTest"), 4};
  // Links, point texts and the companion program's button.
  EnlacesYTextos textos{*this};
  tk::PictureBox visor{*this, QStringLiteral("visor")};
  tk::Image imagen{visor, QStringLiteral("imagen")};
  // The balls of the points, and above them the mark of the next place to add.
  tk::MarkLayer marcadores{visor, QStringLiteral("marcadores"), comun::Lamina::Capacidad};
  tk::Image bolaAzul{visor, QStringLiteral("bolaAzul")};
  tk::Image bolaAmarilla{visor, QStringLiteral("bolaAmarilla")};
  tk::Image bolaRoja{visor, QStringLiteral("bolaRoja")};
  tk::Mark& marcaLugar = marcadores.addMark(QStringLiteral("marcaLugar"));
  // The viewport's scroll bars, the zoom and its controls under them.
  ZoomDeImagen zoom{*this, visor, imagen, marcadores, marcaLugar, vista};
  tk::Button botonMandos{*this, QStringLiteral("botonMandos")};
  Buho buho{*this, examen};
  tk::Button botonSalir{*this, QStringLiteral("botonSalir")};
  EdicionDePuntos edicion{*this};
  // Sharing: a worksheet on paper, lessons in one file, the web page; and beside
  // the menu the teacher's class on the picture on show.
  MenuLeccion leccion{*this};
  // "Repaso" under "Clase"; "No lo sé" and the correction's controls during a test.
  MandosDeRepaso repaso{*this};
  tk::Timer reloj{1000};

  // The history, the results after a test and the progress (F2).
  aprendizaje::Seguimiento seguimiento{historial::Programa::Brisoll};
  // The missed point's name, who practises, what is due today, F2 and "Repaso".
  PracticaDelAlumno practica{*this};
  // The whole interface larger or smaller, for big screens. Ctrl+Shift+= is the
  // picture's Ctrl++ on keyboards whose plus needs Shift.
  tk::InterfaceScaleKeys teclasEscala{*this, TamanoNecesario, tk::InterfaceScaleKeys::WithoutEqualsKey};

  // How a test asks: the choice under "TEST" with the blank map's tolerance; the
  // typed answer's box and the right spelling shown after each answer; the line
  // from a missed blank-map click to the point asked.
  EleccionDeModo modos{*this, dibujo};
  tk::TextBox cajaRespuesta{*this, QStringLiteral("cajaRespuesta")};
  tk::Label rotuloSolucion{*this, QStringLiteral("rotuloSolucion")};
  tk::Line lineaFallo{visor, QStringLiteral("lineaFallo")};

  // The answer areas' tools beside the zoom buttons, and the word of where a missed
  // area lay.
  HerramientasDeZona zonas{*this};
  // Every area the state of the window shows, on the layer of marks, and the area
  // buttons as the chosen point allows.
  void redibujaZonas();
  // From picture pixels to pixels of the viewport.
  QTransform transformacionDeZonas() const;

  // Unsaved-changes guard and exit.
  int preguntaSiSeguir(const QString& aviso);
  void alPulsarSalir();
  void descarga();
  // The window system asks to close the window; false keeps it open.
  bool alPedirCierre();

  // "Información" in the welcome window: the demonstration's first picture.
  void alPulsarInformacion();

  // Control panel.
  void alPulsarMandos();
  // The editing column that test mode and "Ocultar Mandos" put away, and the test
  // panel that takes its place.
  std::array<tk::Control*, 22> panelEdicion();
  std::array<tk::Control*, 11> panelTest();

  // Points file and picture loading.
  // The window over the whole screen, and the viewport over what the column leaves.
  void ajustaALaPantalla();
  void alCambiarEscala();
  // False when the picture could not be shown and the old one stays, with its points.
  bool cargaImagen(const QString& archivo);

  // The balls in their colours, none chosen.
  void restauraColores();

  // Unsaved points brought back from a recovery copy, in place of those of the
  // picture on show, shown as unsaved.
  void restauraPuntosSinGrabar(const QList<comun::Objetivo>& recuperados);

  // Point editing.
  void alPulsarImagen(int boton, int mayusculas, float x, float y);
  // The common steps of emptying the point set.
  void vaciaPuntos();
  // The list, the markers and the count, from the points in use.
  void muestraPuntos();
  // The one place the balls follow the targets and the test: each target's ball at
  // its place, on show unless a test keeps links away, told to a screen reader.
  void redibujaMarcas();

  // A mouse button on a marker: an answer in test mode, a selection otherwise.
  void alPulsarMarcador(int indice, int boton, int mayusculas, float x, float y);

  // Test mode.
  void alPulsarTest();
  void alPulsarReiniciarTest();
  void alPulsarTerminarTest();
  void entraEnModoTest(examen::ModoTest modo);
  void saleDeModoTest();
  void alTicReloj();
  void siguientePregunta();
  // After any way of asking has judged an answer: the history, the counters, the owl
  // and the next question. A distance or tolerance of -1 is none.
  void anotaRespuesta(const QString& preguntado, const QString& respondido, bool correcta, double distancia = -1,
                      double tolerancia = -1);
  // "No lo sé", by its button or "?": the answer shown, the question missed.
  void alPulsarNoLoSe();
  // The correction has been read: the next question, or the end.
  void alPulsarSiguiente();
  // "No lo sé", "Siguiente" and the pause's choice, as the test stands.
  void muestraMandosDelTest();
  // The way of asking `modo` for the test or review about to begin.
  void usaFormaDePreguntar(examen::ModoTest modo);
  // The last verdict's signs gone: the solution, the line of a missed click.
  void borraSenalesDelModo();

  // Marker clicks in editing mode.
  void alPulsarMarcadorEnEdicion(int indice, int boton);

  // The picture by keyboard and to a screen reader: the cross and the live label.
  ImagenPorTeclado teclado{*this, visor, *this};
  // The question on show, after the last answer's verdict, or the test's end.
  void anunciaPregunta();

 private:
  // Each feature connects the events it handles.
  void conectaTest();
  // After an answer's verdict is counted: the next question, or a correction that
  // waits for it; the run stored at the end.
  void trasVeredicto(bool correcta, const QString& veredicto, bool esperaCorreccion);
  // A test left before its end keeps the answers given so far, marked unfinished.
  void guardaTestSinTerminar();
  // Ways of asking.
  void conectaModos();
  // The window's side of the test's way of asking, from the test's start.
  std::unique_ptr<FormaEnVentana> formaEnVentana_;
  void disena();
  void conectaEventos();
  // What a picture shown a part at a time replaced, for when its file fails late.
  struct EstadoAnterior {
    QImage imagen;
    comun::Lamina puntos;
    float clicX, clicY;
  };
  void vuelveAlEstadoAnterior(const EstadoAnterior& anterior);
  comun::Suscripcion marcasAlDia_;
  void colocaMarcador(int i);
};

}  // namespace brisoll
