// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/ventana_principal.h"

#include "brisoll/texto.h"
#include "toolkit/services.h"

#include <QDir>

using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace brisoll {

namespace {

const QColor GrisClaro(192, 192, 192);
const QColor GrisBoton(224, 224, 224);
const QColor GrisOscuro(128, 128, 128);
const QColor AmarilloClaro(255, 255, 192);
const QColor Rosa(255, 192, 255);
const QColor Lila(192, 192, 255);
const QColor Negro(0, 0, 0);
const QColor Marino(0, 0, 128);

const tk::Font Normal{};
const tk::Font Negrita{QStringLiteral("MS Sans Serif"), 8.25, true};
const tk::Font BotonGrande{QStringLiteral("MS Sans Serif"), 9.75, true};
const tk::Font Rotulo{QStringLiteral("MS Sans Serif"), 13.5, false};
const tk::Font Marcador{QStringLiteral("MS Sans Serif"), 24, true};
const tk::Font Salir{QStringLiteral("Times New Roman"), 15.75, true};

}  // namespace

VentanaPrincipal::VentanaPrincipal() : tk::Form(QStringLiteral("VentanaPrincipal")) {
  disena();
  conectaEventos();
}

VentanaPrincipal::~VentanaPrincipal() = default;

// The window as drawn: one row per control, in twips.
void VentanaPrincipal::disena() {
  setCaption(QStringLiteral("Brisoll 2.0"));
  setBorder(FixedSingle);
  setBackColor(GrisClaro);
  // The icon is the task bar's and the frame's: read once the window is on screen,
  // its large picture off the way to the first paint.
  afterFirstPaint([this] {
    setIcon({QStringLiteral(":/assets/icons/brisoll-48.png"), QStringLiteral(":/assets/icons/brisoll-256.png")});
  });
  setClientSize(11880, 8550);

  struct Fila {
    tk::Control& control;
    double left, top, width, height;
    QString toolTip;
  };
  const Fila filas[] = {
      {edicion.cajaNombre, 75, 795, 1935, 285, Texto::tr("Nombre del punto de la imagen que se quiere memorizar.")},
      {edicion.botonAnadir, 90, 1170, 975, 375,
       Texto::tr("Añade el punto a la lista de puntos (No lo graba en disco)")},
      {edicion.rotuloNombre, 105, 555, 1815, 255, {}},
      {edicion.botonGrabarPuntos, 105, 3345, 1920, 375,
       Texto::tr("Graba en disco los puntos memorizados, asociándolos a la imagen.")},
      {edicion.rotuloMemorizados, 150, 3000, 1215, 255, {}},
      {edicion.cuentaPuntos, 1410, 2910, 615, 375, Texto::tr("Número de puntos memorizados para esta imagen.")},
      {edicion.botonEliminar, 1050, 1170, 975, 375,
       Texto::tr("Elimina el punto seleccionado de la lista (No lo borra del disco)")},
      {navegador.listaCarpetas, 90, 4320, 1935, 1215, Texto::tr("Carpetas o directorios")},
      {navegador.listaUnidades, 90, 3975, 1935, 315, Texto::tr("Unidades de disco")},
      {botonTest, 45, 7440, 2070, 615, Texto::tr("Realiza un test con los puntos memorizados.")},
      {rotulosTest[0], 3840, 600, 1935, 255, {}},
      {rotulosTest[1], 3825, 1425, 1815, 255, {}},
      {rotulosTest[2], 3825, 2325, 1815, 255, {}},
      {botonReiniciarTest, 3855, 6810, 2070, 585, Texto::tr("Reinicializa el test desde el principio")},
      {botonTerminarTest, 3855, 7440, 2070, 615, Texto::tr("Termina el test y vuelve a pantalla de entrada de datos.")},
      {cartel, 2160, 30, 9615, 375, {}},
      {cifrasTest[0], 3855, 825, 1935, 540, {}},
      {cifrasTest[1], 3840, 1650, 1935, 540, {}},
      {cifrasTest[2], 3825, 2550, 1935, 540, {}},
      {cifrasTest[3], 3840, 3450, 1935, 540, {}},
      {rotulosTest[3], 3825, 3225, 1815, 195, {}},
      {textos.botonZuvovidodara, 45, 7005, 2070, 390, Texto::tr("Permite asociar texto a cada punto.")},
      {visor, 2160, 450, 1350, 2055, {}},
      {navegador.listaArchivos, 75, 5580, 1935, 1260, Texto::tr("Archivos gráficos compatibles (Hacer click)")},
      {zoom.barraHorizontal, 2160, 7920, 2055, 255, {}},
      {zoom.barraVertical, 11505, 450, 255, 4815, {}},
      {botonMandos, 525, 30, 1575, 375, Texto::tr("Oculta o muestra los botones de mando.")},
      {buho.marcoBuho, 3825, 4125, 1965, 2565, {}},
      {buho.casillaBuho, 225, 225, 1575, 315, {}},
      {buho.buhos[0], 300, 450, 1455, 2115, {}},
      {buho.buhos[1], 75, 750, 1860, 1740, Texto::tr("Muy bien")},
      {buho.buhos[2], 150, 750, 1635, 1740, Texto::tr("Pero... ¿Cómo es posible?")},
      {buho.buhos[3], 150, 750, 1860, 1815, Texto::tr("No quiero verlo")},
      {buho.buhos[4], 75, 1425, 1860, 915, Texto::tr("Me matas")},
      {botonSalir, 60, 30, 435, 375, Texto::tr("Salir del programa.")},
      {edicion.listaPuntos, 90, 1605, 1935, 1230, Texto::tr("Nombre de los puntos en memoria")},
      {imagen, 120, 240, 975, 975, {}},
      {bolaAzul, 780, 1620, 300, 300, {}},
      {bolaAmarilla, 390, 1605, 300, 300, {}},
      {bolaRoja, 0, 1590, 300, 300, {}},
      {fondoDatos, 45, 465, 2055, 3345, {}},
      {navegador.fondoArchivos, 45, 3915, 2055, 2985, {}},
  };
  for (const Fila& f : filas) {
    f.control.setGeometry(f.left, f.top, f.width, f.height);
    if (!f.toolTip.isEmpty()) f.control.setToolTip(f.toolTip);
  }

  const std::pair<tk::Button&, QString> botones[] = {
      {edicion.botonAnadir, Texto::tr("Añadir")},
      {edicion.botonGrabarPuntos, Texto::tr("Grabar Archivo .PTS")},
      {edicion.botonEliminar, Texto::tr("Eliminar")},
      {botonTest, Texto::tr("TEST")},
      {botonReiniciarTest, Texto::tr("Reiniciar Test")},
      {botonTerminarTest, Texto::tr("Terminar Test")},
      {textos.botonZuvovidodara, QStringLiteral("Zuvovidodara")},
      {botonMandos, Texto::tr("Ocultar Mandos")},
      {botonSalir, QStringLiteral("X")},
  };
  for (const auto& [boton, rotulo] : botones) boton.setCaption(rotulo);
  const std::pair<tk::Label&, QString> rotulos[] = {
      {edicion.rotuloNombre, Texto::tr("Nombre del Punto:")},
      {edicion.rotuloMemorizados, Texto::tr("Memorizados:")},
      {edicion.cuentaPuntos, QStringLiteral("0")},
      {rotulosTest[0], Texto::tr("Pregunta Nº")},
      {rotulosTest[1], Texto::tr("Número de Aciertos")},
      {rotulosTest[2], Texto::tr("Porcentaje Aciertos")},
      {rotulosTest[3], Texto::tr("Segundos")},
      {cartel, QStringLiteral(" ")},
  };
  for (const auto& [rotulo, texto] : rotulos) rotulo.setCaption(texto);
  for (int i = 0; i < 4; ++i) cifrasTest[i].setCaption(QStringLiteral("0"));
  buho.casillaBuho.setCaption(Texto::tr("Profesor Buho"));
  buho.casillaBuho.setValue(1);

  for (tk::Button* b : {&edicion.botonAnadir, &edicion.botonGrabarPuntos, &edicion.botonEliminar})
    b->setBackColor(GrisBoton);
  for (tk::Button* b : {&botonTest, &textos.botonZuvovidodara}) {
    b->setBackColor(Rosa);
    b->setFont(BotonGrande);
  }
  botonReiniciarTest.setFont(BotonGrande);
  botonTerminarTest.setFont(BotonGrande);
  botonMandos.setBackColor(Lila);
  botonMandos.setFont(Negrita);
  botonSalir.setFont(Salir);
  buho.casillaBuho.setFont(Negrita);

  for (tk::Label* l : {&edicion.rotuloNombre, &edicion.rotuloMemorizados}) {
    l->setFont(Negrita);
    l->setBackColor(GrisOscuro);
    l->setForeColor(AmarilloClaro);
  }
  for (int i = 0; i < 4; ++i) rotulosTest[i].setFont(Negrita);
  for (tk::Label* l : {&cartel, &cifrasTest[0], &cifrasTest[1], &cifrasTest[2], &cifrasTest[3]}) {
    l->setAlignment(tk::Alignment::Center);
    l->setBackColor(Negro);
    l->setForeColor(AmarilloClaro);
    l->setFont(l == &cartel ? Rotulo : Marcador);
  }
  edicion.cuentaPuntos.setAlignment(tk::Alignment::Center);
  edicion.cuentaPuntos.setBackColor(Negro);
  edicion.cuentaPuntos.setForeColor(AmarilloClaro);
  edicion.cuentaPuntos.setFont(Rotulo);

  for (tk::Shape* s : {&fondoDatos, &navegador.fondoArchivos}) {
    s->setFill(GrisOscuro);
    s->setBorder(Marino, 3);
    s->sendToBack();
  }

  bolaAzul.loadPicture(QStringLiteral(":/assets/bola_azul.gif"));
  bolaAmarilla.loadPicture(QStringLiteral(":/assets/bola_amarilla.gif"));
  bolaRoja.loadPicture(QStringLiteral(":/assets/bola_roja.gif"));
  marcaLugar.setPicture(tk::readPicture(QStringLiteral(":/assets/bola_verde.gif")));
  marcaLugar.move(825, 0);
  marcaLugar.setToolTip(Texto::tr("Ubicación de próximo punto a añadir"));
  marcaLugar.setDragAutomatic(true);
  marcaLugar.hide();
  for (int i = 0; i < marcaLugar.index(); ++i) marcadores[i].setPicture(bolaAmarilla);
  marcadores[0].move(165, 75);
  marcadores[49].move(15, 15);

  setTabOrder({&edicion.cajaNombre, &edicion.botonAnadir, &edicion.botonGrabarPuntos, &edicion.botonEliminar,
               &navegador.listaCarpetas, &navegador.listaUnidades, &botonTest, &botonReiniciarTest, &botonTerminarTest,
               &textos.botonZuvovidodara, &navegador.listaArchivos, &zoom.barraHorizontal, &zoom.barraVertical,
               &botonMandos, &buho.casillaBuho, &botonSalir, &edicion.listaPuntos});
}

void VentanaPrincipal::conectaEventos() {
  marcasAlDia_ = dibujo.alCambiar.escucha([this] { redibujaMarcas(); });
  teclasEscala.onChanged = [this] { alCambiarEscala(); };
  botonSalir.onClick = [this] { alPulsarSalir(); };
  onCloseRequest = [this] { return alPedirCierre(); };
  botonMandos.onClick = [this] { alPulsarMandos(); };
  imagen.onMouseDown = [this](int b, int s, float x, float y) { alPulsarImagen(b, s, x, y); };
  imagen.onDragDrop = [this](tk::Control& source, float x, float y) { edicion.alSoltarEnImagen(source, x, y); };
  marcadores.standOn(imagen);
  marcadores.onMouseDown = [this](int i, int b, int s, float x, float y) {
    if (i < marcaLugar.index()) alPulsarMarcador(i, b, s, x, y);
  };
  conectaTest();
  textos.conecta();
  practica.conecta();
  leccion.conecta();
  // The balls and the cross follow the picture wherever the viewport puts it.
  zoom.colocaMarcas = [this] {
    for (int i = 0; i < dibujo.cuantos(); ++i) colocaMarcador(i);
    if (teclado.cruz.visible()) teclado.colocaCruz();
  };
  zoom.redibujaMarcas = [this] { redibujaMarcas(); };
  // The name box keeps the focus, so that typing goes on after a zoom or a scroll.
  zoom.devuelveFoco = [this] {
    if (edicion.cajaNombre.visible()) edicion.cajaNombre.setFocus();
  };
  zoom.conecta();
  conectaModos();
  teclado.conecta();

  bienvenida.botonInformacion.onClick = [this] { alPulsarInformacion(); };
  reloj.setEnabled(true);
}

void VentanaPrincipal::alPulsarImagen(int boton, int mayusculas, float x, float y) {
  if (zonas.alPulsarImagen(boton, mayusculas, x, y)) return;
  if (boton == tk::RightButton) {
    marcaLugar.hide();
    return;
  }
  if (examen.enCurso())
    formaEnVentana_->alPulsarImagen(boton, x, y);
  else
    edicion.alPulsarImagen(x, y);
}

void VentanaPrincipal::alPulsarMarcador(int indice, int boton, int mayusculas, float x, float y) {
  // While an area is made, a ball is only a place on the picture.
  if (!examen.enCurso() &&
      zonas.alPulsarImagen(boton, mayusculas, static_cast<float>(marcadores[indice].left() + x - imagen.left()),
                           static_cast<float>(marcadores[indice].top() + y - imagen.top())))
    return;
  if (examen.enCurso()) {
    formaEnVentana_->alPulsarMarca(indice, boton, x, y);
    return;
  }
  alPulsarMarcadorEnEdicion(indice, boton);
  // Shift makes the press a move of the ball; a plain one only selects it.
  if (boton == tk::LeftButton && (mayusculas & 1) != 0) marcadores[indice].dragFromThisPress();
}

void VentanaPrincipal::ajustaALaPantalla() {
  // The whole screen a window may cover, the window manager's frame included.
  fitInto(tk::services().availableAreaTwips());

  // The viewport fills what the left column leaves.
  visor.setWidth(width() - navegador.listaCarpetas.width() - 645);
  cartel.setWidth(zoom.barraVertical.width() + visor.width());
  visor.setHeight(height() - visor.top() - 1095);
  zoom.colocaBarras();
  zoom.colocaMandos();
  // In the strip under the zoom buttons, ending where they end.
  zonas.colocaBotones(zoom.rotuloZoom.left() + zoom.rotuloZoom.width(),
                      zoom.botonReducir.top() + zoom.botonReducir.height() + 60);
  edicion.colocaAvisoGrabado(visor.left(), zoom.botonReducir.top(), zoom.botonReducir.left() - 90,
                             zoom.botonReducir.height());
  practica.coloca();
}

// A new scale changes how many twips the screen holds: the window fits itself
// again, and the picture its viewport.
void VentanaPrincipal::alCambiarEscala() {
  ajustaALaPantalla();
  if (imagen.hasPicture()) zoom.recolocaImagen();
}

void VentanaPrincipal::arranca() {
  // The other windows, hidden.
  bienvenida.abre();

  // An empty point set.
  for (int i = 0; i < marcaLugar.index(); ++i) marcadores[i].hide();

  ajustaALaPantalla();
  // Over the picture's edge, level with the name box it speaks of.
  edicion.colocaPistaNombre(visor.left() + 15);

  // No picture yet: nothing to scroll.
  zoom.barraHorizontal.setEnabled(false);
  zoom.barraVertical.setEnabled(false);
  imagen.setHeight(7305);
  imagen.setWidth(9675);

  // The owl that greets the first test.
  buho.muestraElUltimo();

  // Editing mode, nothing unsaved, both panels shown.
  dibujo.imagenActual = QString();
  dibujo.vacia();
  examen.abandona();
  dibujo.hayCambios = false;
  vista.muestraMandos();
  zoom.barraHorizontal.setEnabled(false);
  zoom.barraVertical.setEnabled(false);

  // The folder the program was started in.
  QDir::setCurrent(navegador.listaCarpetas.path());
  navegador.listaArchivos.setPath(navegador.listaCarpetas.path());

  // The test panel and the source pictures stay out of sight.
  for (int i = 0; i < 4; ++i) cifrasTest[i].hide();
  for (int i = 0; i <= 3; ++i) rotulosTest[i].hide();
  buho.marcoBuho.hide();
  botonReiniciarTest.hide();
  botonTerminarTest.hide();
  bolaAmarilla.hide();
  bolaRoja.hide();
  bolaAzul.hide();

  // The test panel takes the place of the data-entry column.
  for (int i = 0; i < 4; ++i) cifrasTest[i].setLeft(edicion.rotuloNombre.left());
  for (int i = 0; i <= 3; ++i) rotulosTest[i].setLeft(edicion.rotuloNombre.left());
  buho.marcoBuho.setLeft(edicion.rotuloNombre.left());
  botonReiniciarTest.setLeft(textos.botonZuvovidodara.left());
  botonTerminarTest.setLeft(textos.botonZuvovidodara.left());

  navegador.carpetas.inicio = navegador.listaCarpetas.path();
  show();
  edicion.cajaNombre.setFocus();

  // Reading every stored answer waits until the window is on screen: start-up is
  // the window, the counts follow a moment later.
  afterFirstPaint([this] { practica.actualizaLineasRepaso(); });
  // A window manager's frame is known once the window is on screen: what it adds
  // comes off the client area, so that no control falls below the screen's edge.
  afterFirstPaint([this] {
    if (!liesWithin(tk::services().availableAreaTwips())) alCambiarEscala();
  });
  // The welcome window stays in front until the user dismisses it.
  bienvenida.centre();
  bienvenida.show();
  tk::services().waitWhile([this] { return bienvenida.abierta == 1; });
}

}  // namespace brisoll
