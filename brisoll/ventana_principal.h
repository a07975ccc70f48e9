// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window of Brisoll: its controls and the models they show. The handlers of
// each feature are defined in ventana_principal_<feature>.cpp beside this file.

#include "aprendizaje/linea_de_repaso.h"
#include "aprendizaje/seguimiento.h"
#include "brisoll/buho.h"
#include "brisoll/enlaces_y_textos.h"
#include "brisoll/examen/examen.h"
#include "brisoll/formas_de_preguntar.h"
#include "brisoll/mandos_de_repaso.h"
#include "brisoll/menu_leccion.h"
#include "brisoll/practica_del_alumno.h"
#include "brisoll/puntos/carpetas.h"
#include "brisoll/puntos/colocacion.h"
#include "brisoll/puntos/vista.h"
#include "brisoll/ventana_bienvenida.h"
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

  // Controls, in the order they are stacked: later ones are drawn above.
  tk::Shape fondoDatos{*this, QStringLiteral("fondoDatos")};
  tk::Shape fondoArchivos{*this, QStringLiteral("fondoArchivos")};
  tk::TextBox cajaNombre{*this, QStringLiteral("cajaNombre")};
  tk::Button botonAnadir{*this, QStringLiteral("botonAnadir")};
  tk::Label rotuloNombre{*this, QStringLiteral("rotuloNombre")};
  tk::Button botonGrabarPuntos{*this, QStringLiteral("botonGrabarPuntos")};
  tk::Label rotuloMemorizados{*this, QStringLiteral("rotuloMemorizados")};
  tk::Label cuentaPuntos{*this, QStringLiteral("cuentaPuntos")};
  tk::Button botonEliminar{*this, QStringLiteral("botonEliminar")};
  tk::DirList listaCarpetas{*this, QStringLiteral("listaCarpetas")};
  tk::DriveList listaUnidades{*this, QStringLiteral("listaUnidades")};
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
  tk::FileList listaArchivos{*this, QStringLiteral("listaArchivos")};
  tk::ScrollBar barraHorizontal{*this, QStringLiteral("barraHorizontal"), tk::ScrollBar::Horizontal};
  tk::ScrollBar barraVertical{*this, QStringLiteral("barraVertical"), tk::ScrollBar::Vertical};
  // The zoom of the picture, and whether a picture too large for the view opens
  // fitted into it; both under the horizontal scroll bar.
  tk::Label rotuloZoom{*this, QStringLiteral("rotuloZoom")};
  tk::CheckBox casillaAjustar{*this, QStringLiteral("casillaAjustar")};
  // The zoom's keys as buttons, left of the check box: reduce, enlarge, the whole
  // picture, the picture as it is.
  tk::Button botonReducir{*this, QStringLiteral("botonReducir")};
  tk::Button botonAmpliar{*this, QStringLiteral("botonAmpliar")};
  tk::Button botonVerEntera{*this, QStringLiteral("botonVerEntera")};
  tk::Button botonTamanoReal{*this, QStringLiteral("botonTamanoReal")};
  tk::Button botonMandos{*this, QStringLiteral("botonMandos")};
  Buho buho{*this, examen};
  tk::Button botonSalir{*this, QStringLiteral("botonSalir")};
  tk::ListBox listaPuntos{*this, QStringLiteral("listaPuntos")};
  // Sharing: a worksheet on paper, lessons in one file, the web page; and beside
  // the menu the teacher's class on the picture on show.
  MenuLeccion leccion{*this};
  // "Repaso" under "Clase"; "No lo sé" and the correction's controls during a test.
  MandosDeRepaso repaso{*this};
  tk::Timer reloj{1000};
  // Help into the order of adding a point: a hint beside the name box when the
  // picture is clicked with no name typed, gone after a few seconds.
  tk::Label pistaNombre{*this, QStringLiteral("pistaNombre")};
  tk::Timer relojPista{4000};
  // A few seconds' word that a save went through, naming the file, under the
  // viewport left of the zoom buttons.
  tk::Label avisoGrabado{*this, QStringLiteral("avisoGrabado")};
  tk::Timer relojAvisoGrabado{4000};
  // Undo and redo of the point edits, whatever control has the focus.
  tk::Shortcut teclaDeshacer{*this, QStringLiteral("Ctrl+Z")};
  tk::Shortcut teclaRehacer{*this, QStringLiteral("Ctrl+Y")};
  tk::Shortcut teclaRehacerConMayusculas{*this, QStringLiteral("Ctrl+Shift+Z")};
  // Renames the point chosen in the list, in place (F2 alone is the progress).
  tk::Shortcut teclaRenombrar{*this, QStringLiteral("Shift+F2")};

  // The points of the picture on show, the test on them, what the window shows of
  // the picture and its panels, and where the browser has been.
  comun::Lamina dibujo;
  examen::Examen examen;
  puntos::Vista vista;
  puntos::Carpetas carpetas;
  // The history, the results after a test and the progress (F2).
  aprendizaje::Seguimiento seguimiento{historial::Programa::Brisoll};
  // The missed point's name, who practises, what is due today, F2 and "Repaso".
  PracticaDelAlumno practica{*this};
  // The whole interface larger or smaller, for big screens. Ctrl+Shift+= is the
  // picture's Ctrl++ on keyboards whose plus needs Shift.
  tk::InterfaceScaleKeys teclasEscala{*this, TamanoNecesario, tk::InterfaceScaleKeys::WithoutEqualsKey};
  tk::Shortcut teclaAmpliar{*this, QStringLiteral("Ctrl++")};
  tk::Shortcut teclaAmpliarSinMayusculas{*this, QStringLiteral("Ctrl+=")};
  tk::Shortcut teclaReducir{*this, QStringLiteral("Ctrl+-")};
  tk::Shortcut teclaTamanoReal{*this, QStringLiteral("Ctrl+0")};
  tk::Shortcut teclaAjustar{*this, QStringLiteral("Ctrl+9")};

  // How a test asks: the choice under "TEST" with the blank map's tolerance beside
  // it; the typed answer's box and the right spelling shown after each answer;
  // the line from a missed blank-map click to the point asked.
  tk::Frame marcoModo{*this, QStringLiteral("marcoModo")};
  tk::ControlArray<tk::OptionButton> opcionesModo{marcoModo, QStringLiteral("opcionesModo"),
                                                  static_cast<int>(FormasDePreguntar().size())};
  tk::Label rotuloTolerancia{marcoModo, QStringLiteral("rotuloTolerancia")};
  tk::TextBox cajaTolerancia{marcoModo, QStringLiteral("cajaTolerancia")};
  tk::TextBox cajaRespuesta{*this, QStringLiteral("cajaRespuesta")};
  tk::Label rotuloSolucion{*this, QStringLiteral("rotuloSolucion")};
  tk::Line lineaFallo{visor, QStringLiteral("lineaFallo")};
  // The teacher's tolerance for the picture on show, in picture pixels.
  double tolerancia() const;

  // Answer areas, for the point chosen in the list in editing mode: one drawn by
  // clicks, one taken from a region of one colour, or none; beside the zoom buttons.
  tk::Button botonDibujarZona{*this, QStringLiteral("botonDibujarZona")};
  tk::Button botonVarita{*this, QStringLiteral("botonVarita")};
  tk::Button botonQuitarZona{*this, QStringLiteral("botonQuitarZona")};
  // Where a missed area lay, in words, over the banner for a moment.
  tk::Label rotuloDireccion{*this, QStringLiteral("rotuloDireccion")};
  tk::Timer relojDireccion{2000};
  // What a click on the picture does while an area is being made.
  enum class HerramientaDeZona { Ninguna, Poligono, Varita };
  HerramientaDeZona herramientaDeZona = HerramientaDeZona::Ninguna;
  // The corners clicked so far, in picture pixels.
  QList<QPoint> trazoDeZona;
  // Shift held on the corners: the polygon becomes one more part of the area.
  bool trazoConMayusculas = false;
  void alPulsarDibujarZona();
  void alPulsarVarita();
  void alPulsarQuitarZona();
  // A click on the picture while an area is being made: true when it was for it.
  bool alPulsarImagenConHerramienta(int boton, int mayusculas, float x, float y);
  bool alTeclearConHerramienta(int tecla);
  // The polygon clicked closed as the chosen point's area; false while it has
  // fewer than three corners.
  bool cierraTrazoDeZona(bool anadir);
  void dejaHerramientaDeZona();
  // Every area the state of the window shows, on the layer of marks, and the area
  // buttons as the chosen point allows.
  void redibujaZonas();
  // From picture pixels to pixels of the viewport.
  QTransform transformacionDeZonas() const;
  void muestraDireccion(QPointF desde, QPointF hacia);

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
  void alPulsarGrabarPuntos();
  void confirmaGrabado(const QString& texto, const QString& archivo);
  void colocaAvisoGrabado();
  // The window over the whole screen, and the viewport over what the column leaves.
  void ajustaALaPantalla();
  void alCambiarEscala();
  // False when the picture could not be shown and the old one stays, with its points.
  bool cargaImagen(const QString& archivo);

  // Viewport.
  void recolocaImagen();
  void restauraColores();
  void alMoverBarraHorizontal();
  void alMoverBarraVertical();
  void alGirarRueda(int steps, bool horizontal);

  // Zoom. The point of the picture at (xVista, yVista), twips of the viewport,
  // stays where it is when it can.
  void cambiaZoom(double nuevo, double xVista, double yVista);
  void ampliaOReduce(int pasos);
  void alGirarRuedaConControl(int pasos, double x, double y);
  // Back to the picture as it is, laid out as a new one.
  void vuelveATamanoReal();
  void ajustaALaVista();
  // The picture dragged by the pointer, by twips of the viewport.
  void arrastraImagen(double dx, double dy);
  void alPulsarCasillaAjustar();
  void alPulsarBotonZoom(const std::function<void()>& cambia);

  // Picture browser.
  // Opens a picture named from outside (the command line, a file manager) as if the
  // user had browsed to its folder and clicked it.
  void abreImagen(const QString& ruta);
  void alPulsarArchivo();
  void alCambiarCarpeta();
  void alCambiarUnidad();

  // Unsaved points brought back from a recovery copy, in place of those of the
  // picture on show, shown as unsaved.
  void restauraPuntosSinGrabar(const QList<comun::Objetivo>& recuperados);

  // Point editing.
  void alPulsarImagen(int boton, int mayusculas, float x, float y);
  void alSoltarEnImagen(tk::Control& origen, float x, float y);
  void alCambiarNombre();
  void alPulsarAnadir();
  void alPulsarListaPuntos();
  void alPulsarEliminar();
  // Enter in the name box adds the point, as "Añadir" does.
  void alTeclearEnNombre(int& tecla);
  void muestraPistaNombre();
  // A ball dragged with Shift held and dropped on the picture.
  void alSoltarMarcador(int indice, float x, float y);
  void alPulsarDeshacer();
  void conectaRenombrar();
  void alPulsarRenombrar();
  void alRenombrarPunto(int indice, const QString& escrito);
  void alPulsarRehacer();
  // The list, markers and banner after the points changed under them.
  void muestraPuntosEditados();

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
  examen::ModoTest modoElegido() const;
  // The last verdict's signs gone: the solution, the line of a missed click.
  void borraSenalesDelModo();

  // Marker clicks in editing mode.
  void alPulsarMarcadorEnEdicion(int indice, int boton);

  // The picture by keyboard and to a screen reader. The cross is where the keyboard
  // marks a place, in picture pixels; the live label says the questions and verdicts.
  tk::Image cruz{visor, QStringLiteral("cruz")};
  tk::LiveLabel avisoLector{*this, QStringLiteral("avisoLector")};
  bool alTeclearEnMarcador(int indice, int tecla, int mayusculas);
  bool alTeclearEnImagen(int tecla, int mayusculas);
  void enfocaMarcador(int indice);
  void muestraCruz();
  void mueveCruz(double dx, double dy);
  void colocaCruz();
  // Scrolls, as little as it can, until the rectangle (twips of the picture as
  // shown) is in view.
  void llevaAVista(double left, double top, double width, double height);
  // Each marker's name, text, place and state as a screen reader tells them; in a
  // test never the point's name.
  void describeMarcadores();
  void anunciaAlLector(const QString& texto);
  // The question on show, after the last answer's verdict, or the test's end.
  void anunciaPregunta();

 private:
  void conectaTeclado();
  // Each feature connects the events it handles.
  void conectaTest();
  // After an answer's verdict is counted: the next question, or a correction that
  // waits for it; the run stored at the end.
  void trasVeredicto(bool correcta, const QString& veredicto, bool esperaCorreccion);
  // A test left before its end keeps the answers given so far, marked unfinished.
  void guardaTestSinTerminar();
  // Ways of asking.
  void conectaModos();
  void alElegirModo(examen::ModoTest modo);
  void alCambiarTolerancia();
  void muestraTolerancia();
  // The window's side of the test's way of asking, from the test's start.
  std::unique_ptr<FormaEnVentana> formaEnVentana_;
  void conectaZoom();
  void conectaZonas();
  void colocaBotonesZona();
  // The zoom control and check box under the viewport, and the saved choice.
  void colocaMandosZoom();
  void muestraZoom();
  // Puts the picture's corner as near (left, top) as scrolling could, and the scroll
  // bars where that is, without running their handlers.
  void colocaImagenEnVista(double left, double top);
  void colocaMarcaLugar();
  void disena();
  void conectaEventos();
  // The common steps of emptying the point set.
  void vaciaPuntos();
  // The list, the markers and the count, from the points in use.
  void muestraPuntos();
  // What a picture shown a part at a time replaced, for when its file fails late.
  struct EstadoAnterior {
    QImage imagen;
    comun::Lamina puntos;
    float clicX, clicY;
  };
  void vuelveAlEstadoAnterior(const EstadoAnterior& anterior);
  // The count beside "Memorizados:", from the points in use, after every change of them.
  void muestraCuenta();
  comun::Suscripcion cuentaAlDia_;
  // The one place the balls follow the targets and the test: each target's ball at
  // its place, on show unless a test keeps links away, told to a screen reader.
  void redibujaMarcas();
  comun::Suscripcion marcasAlDia_;
  // A ball just added stands where the place mark stood until its target is placed
  // again (a zoom, a scroll, a move), by the target's id.
  std::map<int, QPointF> lugarAlAnadir_;
  // Fits the picture into the viewport; the scroll steps follow its size.
  void encajaImagen();
  void desplazaImagen(const std::function<void()>& mueveImagen);
  void colocaMarcador(int i);
};

}  // namespace brisoll
