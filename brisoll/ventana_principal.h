// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window of Brisoll: its controls and the models they show. The handlers of
// each feature are defined in ventana_principal_<feature>.cpp beside this file.

#include "aprendizaje/linea_de_repaso.h"
#include "aprendizaje/seguimiento.h"
#include "brisoll/editor_texto.h"
#include "brisoll/eleccion_de_modo.h"
#include "brisoll/examen/examen.h"
#include "brisoll/formas_de_preguntar.h"
#include "brisoll/imagen_por_teclado.h"
#include "brisoll/mandos_de_repaso.h"
#include "brisoll/menu_leccion.h"
#include "brisoll/puntos/carpetas.h"
#include "brisoll/puntos/colocacion.h"
#include "brisoll/puntos/vista.h"
#include "brisoll/ventana_bienvenida.h"
#include "brisoll/visor_texto.h"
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
  tk::Button botonZuvovidodara{*this, QStringLiteral("botonZuvovidodara")};
  tk::PictureBox visor{*this, QStringLiteral("visor")};
  tk::Image imagen{visor, QStringLiteral("imagen")};
  // The balls of the points, and above them the mark of the next place to add.
  tk::MarkLayer marcadores{visor, QStringLiteral("marcadores"), comun::Lamina::Capacidad};
  tk::Image bolaAzul{visor, QStringLiteral("bolaAzul")};
  tk::Image bolaAmarilla{visor, QStringLiteral("bolaAmarilla")};
  tk::Image bolaRoja{visor, QStringLiteral("bolaRoja")};
  tk::Mark& marcaLugar = marcadores.addMark(QStringLiteral("marcaLugar"));
  tk::FileList listaArchivos{*this, QStringLiteral("listaArchivos")};
  // The viewport's scroll bars, the zoom and its controls under them.
  ZoomDeImagen zoom{*this, visor, imagen, marcadores, marcaLugar, vista};
  tk::Button botonMandos{*this, QStringLiteral("botonMandos")};
  tk::Frame marcoBuho{*this, QStringLiteral("marcoBuho")};
  tk::CheckBox casillaBuho{marcoBuho, QStringLiteral("casillaBuho")};
  tk::ControlArray<tk::Image> buhos{marcoBuho, QStringLiteral("buhos"), 5, tk::Image::Stretch};
  tk::Button botonSalir{*this, QStringLiteral("botonSalir")};
  tk::ListBox listaPuntos{*this, QStringLiteral("listaPuntos")};
  // Sharing: a worksheet on paper, lessons in one file, the web page.
  MenuLeccion leccion{*this};
  // The teacher's class on the picture on show, beside the lesson's menu.
  tk::Button botonClase{*this, QStringLiteral("botonClase")};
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

  // How a test asks: the choice under "TEST" with the blank map's tolerance; the
  // typed answer's box and the right spelling shown after each answer; the line
  // from a missed blank-map click to the point asked.
  EleccionDeModo modos{*this, dibujo};
  tk::TextBox cajaRespuesta{*this, QStringLiteral("cajaRespuesta")};
  tk::Label rotuloSolucion{*this, QStringLiteral("rotuloSolucion")};
  tk::Line lineaFallo{visor, QStringLiteral("lineaFallo")};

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
  void alPulsarGrabarPuntos();
  void confirmaGrabado(const QString& texto, const QString& archivo);
  void colocaAvisoGrabado();
  void colocaEleccionDeAlumno();
  // The window over the whole screen, and the viewport over what the column leaves.
  void ajustaALaPantalla();
  void alCambiarEscala();
  // False when the picture could not be shown and the old one stays, with its points.
  bool cargaImagen(const QString& archivo);

  // The balls in their colours, none chosen.
  void restauraColores();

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

  // The picture by keyboard and to a screen reader: the cross and the live label.
  ImagenPorTeclado teclado{*this, visor, *this};
  // The question on show, after the last answer's verdict, or the test's end.
  void anunciaPregunta();
  QString textoDelPunto(const QString& nombre) const;

 private:
  std::unique_ptr<VentanaClase> ventanaClase_;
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
  // The window's side of the test's way of asking, from the test's start.
  std::unique_ptr<FormaEnVentana> formaEnVentana_;
  void conectaZonas();
  void colocaBotonesZona();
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
  void colocaMarcador(int i);
};

}  // namespace brisoll
