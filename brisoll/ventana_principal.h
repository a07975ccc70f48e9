// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window of Brisoll: its controls and the models they show. A concern with
// controls of its own is a class of its own (the point editing, the area tools, the
// picture browser); the window's other handlers are in ventana_principal_<feature>.cpp.

#include "aprendizaje/linea_de_repaso.h"
#include "aprendizaje/seguimiento.h"
#include "brisoll/edicion_de_puntos.h"
#include "brisoll/editor_texto.h"
#include "brisoll/examen/examen.h"
#include "brisoll/formas_de_preguntar.h"
#include "brisoll/herramientas_de_zona.h"
#include "brisoll/mandos_de_repaso.h"
#include "brisoll/menu_leccion.h"
#include "brisoll/navegador_de_imagenes.h"
#include "brisoll/puntos/colocacion.h"
#include "brisoll/puntos/vista.h"
#include "brisoll/ventana_bienvenida.h"
#include "brisoll/visor_texto.h"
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

class VentanaClase;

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

  // The secondary windows, loaded hidden with the main window.
  VisorTexto visorTexto;
  VentanaBienvenida bienvenida;
  EditorTexto editorTexto;
  // Built when first opened: the class grid is not needed to start.
  VentanaClase& ventanaClase();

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
  tk::Button botonZuvovidodara{*this, QStringLiteral("botonZuvovidodara")};
  tk::PictureBox visor{*this, QStringLiteral("visor")};
  tk::Image imagen{visor, QStringLiteral("imagen")};
  // The balls of the points, and above them the mark of the next place to add.
  tk::MarkLayer marcadores{visor, QStringLiteral("marcadores"), comun::Lamina::Capacidad};
  tk::Image bolaAzul{visor, QStringLiteral("bolaAzul")};
  tk::Image bolaAmarilla{visor, QStringLiteral("bolaAmarilla")};
  tk::Image bolaRoja{visor, QStringLiteral("bolaRoja")};
  tk::Mark& marcaLugar = marcadores.addMark(QStringLiteral("marcaLugar"));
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
  tk::Frame marcoBuho{*this, QStringLiteral("marcoBuho")};
  tk::CheckBox casillaBuho{marcoBuho, QStringLiteral("casillaBuho")};
  tk::ControlArray<tk::Image> buhos{marcoBuho, QStringLiteral("buhos"), 5, tk::Image::Stretch};
  tk::Button botonSalir{*this, QStringLiteral("botonSalir")};
  EdicionDePuntos edicion{*this};
  // Sharing: a worksheet on paper, lessons in one file, the web page.
  MenuLeccion leccion{*this};
  // The teacher's class on the picture on show, beside the lesson's menu.
  tk::Button botonClase{*this, QStringLiteral("botonClase")};
  // "Repaso" under "Clase"; "No lo sé" and the correction's controls during a test.
  MandosDeRepaso repaso{*this};
  tk::Timer reloj{1000};

  // The name of the point a wrong answer missed, beside its red ball.
  tk::Label rotuloFallado{visor, QStringLiteral("rotuloFallado")};
  // The history, the results after a test and the progress (F2).
  aprendizaje::Seguimiento seguimiento{historial::Programa::Brisoll};
  tk::Shortcut teclaProgreso{*this, QStringLiteral("F2")};
  // What is due today over every picture and glossary, under the viewport left of
  // the zoom buttons; a save's word takes its place for a few seconds.
  aprendizaje::LineaDeRepaso lineaRepaso{*this, QStringLiteral("lineaRepaso")};
  // Who practises, in the strip under the zoom controls.
  tk::Label rotuloAlumno{*this, QStringLiteral("rotuloAlumno")};
  tk::ComboBox cajaAlumno{*this, QStringLiteral("cajaAlumno")};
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

  // Welcome window.
  void alPulsarAceptarBienvenida();
  void alPulsarInformacion();
  void alDesactivarBienvenida();

  // Control panel.
  void alPulsarMandos();
  // The editing column that test mode and "Ocultar Mandos" put away, and the test
  // panel that takes its place.
  std::array<tk::Control*, 22> panelEdicion();
  std::array<tk::Control*, 11> panelTest();

  // Points file and picture loading.
  void colocaEleccionDeAlumno();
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
  void muestraBuho(bool correcta);
  // "No lo sé", by its button or "?": the answer shown, the question missed.
  void alPulsarNoLoSe();
  // The correction has been read: the next question, or the end.
  void alPulsarSiguiente();
  // "Repaso" in editing: what is due or new today on this picture, most overdue first.
  void alPulsarRepaso();
  // Enables "Repaso" when this picture has something due or new for today.
  void actualizaBotonRepaso();
  // "No lo sé", "Siguiente" and the pause's choice, as the test stands.
  void muestraMandosDelTest();
  // The owls are decoded when the first test begins: until then nobody sees them.
  void cargaBuhos();
  void alPulsarCasillaBuho();
  // Results, repetition and progress around the test.
  void preguntaSolo(const QStringList& nombres, bool enOrden = false);
  void senalaFallo(int punto);
  // The picture of the last test with its misses drawn on it; null when another
  // picture is open now.
  QImage pintaFallos() const;
  void colocaRotuloFallado();
  // The last verdict's signs gone: the solution, the line of a missed click.
  void borraSenalesDelModo();

  // Marker clicks in editing mode, links and texts.
  void alPulsarMarcadorEnEdicion(int indice, int boton);
  void alDobleClicMarcador(int indice);
  void alDobleClicNombre();
  void sigueEnlace(const QString& enlace);
  void reproduceSonido(const QString& archivoSonido);
  void muestraArchivoTexto(const QString& archivoTexto);
  QString eligeArchivoEnlace();
  // The text of the point named, from the picture's definitions file or the
  // common one, in the viewer or the editor.
  void muestraTextoDelPunto(const QString& nombre);
  void editaTextoDelPunto(const QString& nombre);
  void alPulsarZuvovidodara();
  void alDobleClicListaPuntos();

  // Sharing.
  void alPulsarImprimirFicha();
  void alPulsarExportarLeccion();
  void alPulsarAbrirLeccion();
  // Unpacks a lesson beside its .zip and opens its picture.
  void abreLeccion(const QString& zip);
  void alPulsarExportarPaginaWeb();
  void alPulsarImportarResultados();
  void alPulsarClase();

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
  QString textoDelPunto(const QString& nombre) const;

 private:
  std::unique_ptr<VentanaClase> ventanaClase_;
  void conectaTeclado();
  // Each feature connects the events it handles.
  void conectaTest();
  void conectaEnlaces();
  void conectaAprendizaje();
  void conectaLineaRepaso();
  void colocaLineaRepaso();
  void actualizaLineasRepaso();
  // After an answer's verdict is counted: the next question, or a correction that
  // waits for it; the run stored at the end.
  void trasVeredicto(bool correcta, const QString& veredicto, bool esperaCorreccion);
  // A test left before its end keeps the answers given so far, marked unfinished.
  void guardaTestSinTerminar();
  void conectaRepasoYNoLoSe();
  // A file named in a due line: a picture here, a glossary in the companion.
  void abreParaRepasar(historial::Programa programa, const QString& ruta);
  // Starts the companion program, which opens any file named in `argumentos`.
  void iniciaZuvovidodara(const QStringList& argumentos);
  void conectaCompartir();
  void conectaLecciones();
  void conectaPaginaWeb();
  // Ways of asking.
  void conectaModos();
  examen::ModoTest modoElegido() const;
  void alElegirModo(examen::ModoTest modo);
  void alCambiarTolerancia();
  void muestraTolerancia();
  // The window's side of the test's way of asking, from the test's start.
  std::unique_ptr<FormaEnVentana> formaEnVentana_;
  void conectaZoom();
  // The zoom control and check box under the viewport, and the saved choice.
  void colocaMandosZoom();
  void muestraZoom();
  // Puts the picture's corner as near (left, top) as scrolling could, and the scroll
  // bars where that is, without running their handlers.
  void colocaImagenEnVista(double left, double top);
  void colocaMarcaLugar();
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
  // Fits the picture into the viewport; the scroll steps follow its size.
  void encajaImagen();
  void desplazaImagen(const std::function<void()>& mueveImagen);
  void colocaMarcador(int i);
};

}  // namespace brisoll
