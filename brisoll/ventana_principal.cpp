// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/ventana_principal.h"

#include "brisoll/texto.h"
#include "brisoll/ventana_clase.h"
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
  setIcon({QStringLiteral(":/assets/icons/brisoll-48.png"), QStringLiteral(":/assets/icons/brisoll-256.png")});
  setClientSize(11880, 8550);

  struct Fila {
    tk::Control& control;
    double left, top, width, height;
    QString toolTip;
  };
  const Fila filas[] = {
      {cajaNombre, 75, 795, 1935, 285, Texto::tr("Nombre del punto de la imagen que se quiere memorizar.")},
      {botonAnadir, 90, 1170, 975, 375, Texto::tr("Añade el punto a la lista de puntos (No lo graba en disco)")},
      {rotuloNombre, 105, 555, 1815, 255, {}},
      {botonGrabarPuntos, 105, 3345, 1920, 375,
       Texto::tr("Graba en disco los puntos memorizados, asociándolos a la imagen.")},
      {rotuloMemorizados, 150, 3000, 1215, 255, {}},
      {cuentaPuntos, 1410, 2910, 615, 375, Texto::tr("Número de puntos memorizados para esta imagen.")},
      {botonEliminar, 1050, 1170, 975, 375,
       Texto::tr("Elimina el punto seleccionado de la lista (No lo borra del disco)")},
      {listaCarpetas, 90, 4320, 1935, 1215, Texto::tr("Carpetas o directorios")},
      {listaUnidades, 90, 3975, 1935, 315, Texto::tr("Unidades de disco")},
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
      {botonZuvovidodara, 45, 7005, 2070, 390, Texto::tr("Permite asociar texto a cada punto.")},
      {visor, 2160, 450, 1350, 2055, {}},
      {listaArchivos, 75, 5580, 1935, 1260, Texto::tr("Archivos gráficos compatibles (Hacer click)")},
      {barraHorizontal, 2160, 7920, 2055, 255, {}},
      {barraVertical, 11505, 450, 255, 4815, {}},
      {botonMandos, 525, 30, 1575, 375, Texto::tr("Oculta o muestra los botones de mando.")},
      {marcoBuho, 3825, 4125, 1965, 2565, {}},
      {casillaBuho, 225, 225, 1575, 315, {}},
      {buhos[0], 300, 450, 1455, 2115, {}},
      {buhos[1], 75, 750, 1860, 1740, Texto::tr("Muy bien")},
      {buhos[2], 150, 750, 1635, 1740, Texto::tr("Pero... ¿Cómo es posible?")},
      {buhos[3], 150, 750, 1860, 1815, Texto::tr("No quiero verlo")},
      {buhos[4], 75, 1425, 1860, 915, Texto::tr("Me matas")},
      {botonSalir, 60, 30, 435, 375, Texto::tr("Salir del programa.")},
      {listaPuntos, 90, 1605, 1935, 1230, Texto::tr("Nombre de los puntos en memoria")},
      {imagen, 120, 240, 975, 975, {}},
      {bolaAzul, 780, 1620, 300, 300, {}},
      {bolaAmarilla, 390, 1605, 300, 300, {}},
      {bolaRoja, 0, 1590, 300, 300, {}},
      {fondoDatos, 45, 465, 2055, 3345, {}},
      {fondoArchivos, 45, 3915, 2055, 2985, {}},
  };
  for (const Fila& f : filas) {
    f.control.setGeometry(f.left, f.top, f.width, f.height);
    if (!f.toolTip.isEmpty()) f.control.setToolTip(f.toolTip);
  }

  const std::pair<tk::Button&, QString> botones[] = {
      {botonAnadir, Texto::tr("Añadir")},
      {botonGrabarPuntos, Texto::tr("Grabar Archivo .PTS")},
      {botonEliminar, Texto::tr("Eliminar")},
      {botonTest, Texto::tr("TEST")},
      {botonReiniciarTest, Texto::tr("Reiniciar Test")},
      {botonTerminarTest, Texto::tr("Terminar Test")},
      {botonZuvovidodara, QStringLiteral("Zuvovidodara")},
      {botonMandos, Texto::tr("Ocultar Mandos")},
      {botonSalir, QStringLiteral("X")},
  };
  for (const auto& [boton, rotulo] : botones) boton.setCaption(rotulo);
  const std::pair<tk::Label&, QString> rotulos[] = {
      {rotuloNombre, Texto::tr("Nombre del Punto:")},
      {rotuloMemorizados, Texto::tr("Memorizados:")},
      {cuentaPuntos, QStringLiteral("0")},
      {rotulosTest[0], Texto::tr("Pregunta Nº")},
      {rotulosTest[1], Texto::tr("Número de Aciertos")},
      {rotulosTest[2], Texto::tr("Porcentaje Aciertos")},
      {rotulosTest[3], Texto::tr("Segundos")},
      {cartel, QStringLiteral(" ")},
  };
  for (const auto& [rotulo, texto] : rotulos) rotulo.setCaption(texto);
  for (int i = 0; i < 4; ++i) cifrasTest[i].setCaption(QStringLiteral("0"));
  casillaBuho.setCaption(Texto::tr("Profesor Buho"));
  casillaBuho.setValue(1);

  for (tk::Button* b : {&botonAnadir, &botonGrabarPuntos, &botonEliminar}) b->setBackColor(GrisBoton);
  for (tk::Button* b : {&botonTest, &botonZuvovidodara}) {
    b->setBackColor(Rosa);
    b->setFont(BotonGrande);
  }
  botonReiniciarTest.setFont(BotonGrande);
  botonTerminarTest.setFont(BotonGrande);
  botonMandos.setBackColor(Lila);
  botonMandos.setFont(Negrita);
  botonSalir.setFont(Salir);
  casillaBuho.setFont(Negrita);

  for (tk::Label* l : {&rotuloNombre, &rotuloMemorizados}) {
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
  cuentaPuntos.setAlignment(tk::Alignment::Center);
  cuentaPuntos.setBackColor(Negro);
  cuentaPuntos.setForeColor(AmarilloClaro);
  cuentaPuntos.setFont(Rotulo);

  for (tk::Shape* s : {&fondoDatos, &fondoArchivos}) {
    s->setFill(GrisOscuro);
    s->setBorder(Marino, 3);
    s->sendToBack();
  }

  listaArchivos.setPattern(QStringLiteral("*.jpg;*.gif"));
  barraHorizontal.setRange(0, 100);
  barraVertical.setRange(0, 100);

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

  setTabOrder({&cajaNombre, &botonAnadir, &botonGrabarPuntos, &botonEliminar, &listaCarpetas, &listaUnidades,
               &botonTest, &botonReiniciarTest, &botonTerminarTest, &botonZuvovidodara, &listaArchivos,
               &barraHorizontal, &barraVertical, &botonMandos, &casillaBuho, &botonSalir, &listaPuntos});
}

void VentanaPrincipal::conectaEventos() {
  cuentaAlDia_ = dibujo.alCambiar.escucha([this] { muestraCuenta(); });
  marcasAlDia_ = dibujo.alCambiar.escucha([this] { redibujaMarcas(); });
  teclasEscala.onChanged = [this] { alCambiarEscala(); };
  botonSalir.onClick = [this] { alPulsarSalir(); };
  onCloseRequest = [this] { return alPedirCierre(); };
  botonMandos.onClick = [this] { alPulsarMandos(); };
  botonGrabarPuntos.onClick = [this] { alPulsarGrabarPuntos(); };
  barraHorizontal.onChange = [this] { alMoverBarraHorizontal(); };
  barraVertical.onChange = [this] { alMoverBarraVertical(); };
  visor.onWheel = [this](int steps, bool horizontal) { alGirarRueda(steps, horizontal); };
  listaArchivos.onClick = [this] { alPulsarArchivo(); };
  listaCarpetas.onChange = [this] { alCambiarCarpeta(); };
  listaUnidades.onChange = [this] { alCambiarUnidad(); };
  imagen.onMouseDown = [this](int b, int s, float x, float y) { alPulsarImagen(b, s, x, y); };
  imagen.onDragDrop = [this](tk::Control& source, float x, float y) { alSoltarEnImagen(source, x, y); };
  cajaNombre.setNamedBy(rotuloNombre);
  cajaNombre.onChange = [this] { alCambiarNombre(); };
  cajaNombre.onKeyPress = [this](int& tecla) { alTeclearEnNombre(tecla); };
  for (tk::Shortcut* tecla : {&teclaDeshacer, &teclaRehacer, &teclaRehacerConMayusculas}) tecla->setOverTextBoxes();
  teclaDeshacer.onActivated = [this] { alPulsarDeshacer(); };
  teclaRehacer.onActivated = [this] { alPulsarRehacer(); };
  teclaRehacerConMayusculas.onActivated = [this] { alPulsarRehacer(); };
  relojPista.onTimer = [this] {
    relojPista.setEnabled(false);
    pistaNombre.hide();
  };
  botonAnadir.onClick = [this] { alPulsarAnadir(); };
  listaPuntos.onClick = [this] { alPulsarListaPuntos(); };
  conectaRenombrar();
  botonEliminar.onClick = [this] { alPulsarEliminar(); };
  marcadores.standOn(imagen);
  marcadores.onMouseDown = [this](int i, int b, int s, float x, float y) {
    if (i < marcaLugar.index()) alPulsarMarcador(i, b, s, x, y);
  };
  conectaTest();
  conectaEnlaces();
  conectaAprendizaje();
  conectaCompartir();
  conectaZoom();
  conectaZonas();
  conectaModos();
  conectaTeclado();

  bienvenida.botonAceptar.onClick = [this] { alPulsarAceptarBienvenida(); };
  bienvenida.botonInformacion.onClick = [this] { alPulsarInformacion(); };
  bienvenida.onDeactivate = [this] { alDesactivarBienvenida(); };
  bienvenida.onCloseRequest = [this] {
    alPulsarAceptarBienvenida();
    return true;
  };
  reloj.setEnabled(true);
}

void VentanaPrincipal::alPulsarMarcador(int indice, int boton, int mayusculas, float x, float y) {
  // While an area is made, a ball is only a place on the picture.
  if (!examen.enCurso() &&
      alPulsarImagenConHerramienta(boton, mayusculas, static_cast<float>(marcadores[indice].left() + x - imagen.left()),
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
  visor.setWidth(width() - listaCarpetas.width() - 645);
  cartel.setWidth(barraVertical.width() + visor.width());
  visor.setHeight(height() - visor.top() - 1095);
  barraVertical.setHeight(visor.height());
  barraVertical.setLeft(visor.width() + visor.left() + 15);
  barraHorizontal.setWidth(visor.width());
  barraHorizontal.setTop(visor.height() + visor.top() + 15);
  colocaMandosZoom();
  colocaAvisoGrabado();
  colocaLineaRepaso();
  colocaEleccionDeAlumno();
}

// A new scale changes how many twips the screen holds: the window fits itself
// again, and the picture its viewport.
void VentanaPrincipal::alCambiarEscala() {
  ajustaALaPantalla();
  if (imagen.hasPicture()) recolocaImagen();
}

void VentanaPrincipal::arranca() {
  // The other windows, hidden.
  bienvenida.abre();

  // An empty point set.
  for (int i = 0; i < marcaLugar.index(); ++i) marcadores[i].hide();

  ajustaALaPantalla();
  // Over the picture's edge, level with the name box it speaks of.
  pistaNombre.setGeometry(visor.left() + 15, cajaNombre.top(), 5400, cajaNombre.height());
  pistaNombre.setCaption(Texto::tr("Escribe primero el nombre y después pulsa en su lugar"));
  pistaNombre.setBackColor(AmarilloClaro);
  pistaNombre.setForeColor(Negro);
  pistaNombre.setFont(Negrita);
  pistaNombre.setBorder(true);
  pistaNombre.hide();

  // No picture yet: nothing to scroll.
  barraHorizontal.setEnabled(false);
  barraVertical.setEnabled(false);
  imagen.setHeight(7305);
  imagen.setWidth(9675);

  // The owl that greets the first test.
  for (int i = 0; i < 5; ++i) buhos[i].hide();
  buhos[examen.buho()].show();

  // Editing mode, nothing unsaved, both panels shown.
  dibujo.imagenActual = QString();
  dibujo.vacia();
  examen.abandona();
  dibujo.hayCambios = false;
  vista.muestraMandos();
  barraHorizontal.setEnabled(false);
  barraVertical.setEnabled(false);

  // The folder the program was started in.
  QDir::setCurrent(listaCarpetas.path());
  listaArchivos.setPath(listaCarpetas.path());

  // The test panel and the source pictures stay out of sight.
  for (int i = 0; i < 4; ++i) cifrasTest[i].hide();
  for (int i = 0; i <= 3; ++i) rotulosTest[i].hide();
  marcoBuho.hide();
  botonReiniciarTest.hide();
  botonTerminarTest.hide();
  bolaAmarilla.hide();
  bolaRoja.hide();
  bolaAzul.hide();

  // The test panel takes the place of the data-entry column.
  for (int i = 0; i < 4; ++i) cifrasTest[i].setLeft(rotuloNombre.left());
  for (int i = 0; i <= 3; ++i) rotulosTest[i].setLeft(rotuloNombre.left());
  marcoBuho.setLeft(rotuloNombre.left());
  botonReiniciarTest.setLeft(botonZuvovidodara.left());
  botonTerminarTest.setLeft(botonZuvovidodara.left());

  carpetas.inicio = listaCarpetas.path();
  show();
  cajaNombre.setFocus();

  // Reading every stored answer waits until the window is on screen: start-up is
  // the window, the counts follow a moment later.
  afterFirstPaint([this] { actualizaLineasRepaso(); });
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
