#include "brisoll/shell/form1.h"

#include "toolkit/services.h"

#include <QDir>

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

Form1::Form1() : tk::Form(QStringLiteral("Form1")) {
  Diseño();
  ConectaEventos();
}

Form1::~Form1() = default;

// The window as drawn: one row per control, in twips.
void Form1::Diseño() {
  setCaption(QStringLiteral("Brisoll 2.0"));
  setBorder(FixedSingle);
  setBackColor(GrisClaro);
  setIcon(QStringLiteral(":/assets/icons/brisoll.svg"));
  setClientSize(11880, 8550);

  struct Fila {
    tk::Control& control;
    double left, top, width, height;
    QString toolTip;
  };
  const Fila filas[] = {
      {Text1, 75, 795, 1935, 285, QStringLiteral("Nombre del punto de la imagen que se quiere memorizar.")},
      {Command1, 90, 1170, 975, 375, QStringLiteral("Añade el punto a la lista de puntos (No lo graba en disco)")},
      {Label1, 105, 555, 1815, 255, {}},
      {Command2, 105, 3345, 1920, 375, QStringLiteral("Graba en disco los puntos memorizados, asociándolos a la imagen.")},
      {Label3, 150, 3000, 1215, 255, {}},
      {Label4, 1410, 2910, 615, 375, QStringLiteral("Número de puntos memorizados para esta imagen.")},
      {Command3, 1050, 1170, 975, 375, QStringLiteral("Elimina el punto seleccionado de la lista (No lo borra del disco)")},
      {Dir1, 90, 4320, 1935, 1215, QStringLiteral("Carpetas o directorios")},
      {Drive1, 90, 3975, 1935, 315, QStringLiteral("Unidades de disco")},
      {Command4, 45, 7440, 2070, 615, QStringLiteral("Realiza un test con los puntos memorizados.")},
      {Label2[0], 3840, 600, 1935, 255, {}},
      {Label2[1], 3825, 1425, 1815, 255, {}},
      {Label2[2], 3825, 2325, 1815, 255, {}},
      {Command5[0], 3855, 6810, 2070, 585, QStringLiteral("Reinicializa el test desde el principio")},
      {Command5[1], 3855, 7440, 2070, 615, QStringLiteral("Termina el test y vuelve a pantalla de entrada de datos.")},
      {Label5[0], 2160, 30, 9615, 375, {}},
      {Label5[1], 3855, 825, 1935, 540, {}},
      {Label5[2], 3840, 1650, 1935, 540, {}},
      {Label5[3], 3825, 2550, 1935, 540, {}},
      {Label5[4], 3840, 3450, 1935, 540, {}},
      {Label2[3], 3825, 3225, 1815, 195, {}},
      {Command6, 45, 7005, 2070, 390, QStringLiteral("Permite asociar texto a cada punto.")},
      {Picture1, 2160, 450, 1350, 2055, {}},
      {File1, 75, 5580, 1935, 1260, QStringLiteral("Archivos gráficos compatibles (Hacer click)")},
      {HScroll1, 2160, 7920, 2055, 255, {}},
      {VScroll1, 11505, 450, 255, 4815, {}},
      {Command7, 525, 30, 1575, 375, QStringLiteral("Oculta o muestra los botones de mando.")},
      {Frame1, 3825, 4125, 1965, 2565, {}},
      {Check1, 225, 225, 1575, 315, {}},
      {Image2[0], 300, 450, 1455, 2115, {}},
      {Image2[1], 75, 750, 1860, 1740, QStringLiteral("Muy bien")},
      {Image2[2], 150, 750, 1635, 1740, QStringLiteral("Pero... ¿Cómo es posible?")},
      {Image2[3], 150, 750, 1860, 1815, QStringLiteral("No quiero verlo")},
      {Image2[4], 75, 1425, 1860, 915, QStringLiteral("Me matas")},
      {Command8, 60, 30, 435, 375, QStringLiteral("Salir del programa.")},
      {List1, 90, 1605, 1935, 1230, QStringLiteral("Nombre de los puntos en memoria")},
      {Image1, 120, 240, 975, 975, {}},
      {Pazul, 780, 1620, 300, 300, {}},
      {Pamarillo, 390, 1605, 300, 300, {}},
      {Projo, 0, 1590, 300, 300, {}},
      {Image3, 825, 0, 300, 300, QStringLiteral("Ubicación de próximo punto a añadir")},
      {Shape2, 45, 465, 2055, 3345, {}},
      {Shape3, 45, 3915, 2055, 2985, {}},
  };
  for (const Fila& f : filas) {
    f.control.setGeometry(f.left, f.top, f.width, f.height);
    if (!f.toolTip.isEmpty()) f.control.setToolTip(f.toolTip);
  }

  Command1.setCaption(QStringLiteral("Añadir"));
  Command2.setCaption(QStringLiteral("Grabar Archivo .PTS"));
  Command3.setCaption(QStringLiteral("Eliminar"));
  Command4.setCaption(QStringLiteral("TEST"));
  Command5[0].setCaption(QStringLiteral("Reiniciar Test"));
  Command5[1].setCaption(QStringLiteral("Terminar Test"));
  Command6.setCaption(QStringLiteral("Zuvovidodara"));
  Command7.setCaption(QStringLiteral("Ocultar Mandos"));
  Command8.setCaption(QStringLiteral("X"));
  Label1.setCaption(QStringLiteral("Nombre del Punto:"));
  Label3.setCaption(QStringLiteral("Memorizados:"));
  Label4.setCaption(QStringLiteral("0"));
  Label2[0].setCaption(QStringLiteral("Pregunta Nº"));
  Label2[1].setCaption(QStringLiteral("Número de Aciertos"));
  Label2[2].setCaption(QStringLiteral("Porcentaje Aciertos"));
  Label2[3].setCaption(QStringLiteral("Segundos"));
  Label5[0].setCaption(QStringLiteral(" "));
  for (int i = 1; i <= 4; ++i) Label5[i].setCaption(QStringLiteral("0"));
  Check1.setCaption(QStringLiteral("Profesor Buho"));
  Check1.setValue(1);

  for (tk::Button* b : {&Command1, &Command2, &Command3}) b->setBackColor(GrisBoton);
  for (tk::Button* b : {&Command4, &Command6}) {
    b->setBackColor(Rosa);
    b->setFont(BotonGrande);
  }
  for (int i = 0; i < 2; ++i) Command5[i].setFont(BotonGrande);
  Command7.setBackColor(Lila);
  Command7.setFont(Negrita);
  Command8.setFont(Salir);
  Check1.setFont(Negrita);

  for (tk::Label* l : {&Label1, &Label3}) {
    l->setFont(Negrita);
    l->setBackColor(GrisOscuro);
    l->setForeColor(AmarilloClaro);
  }
  for (int i = 0; i < 4; ++i) Label2[i].setFont(Negrita);
  for (int i = 0; i <= 4; ++i) {
    Label5[i].setAlignment(tk::Alignment::Center);
    Label5[i].setBackColor(Negro);
    Label5[i].setForeColor(AmarilloClaro);
    Label5[i].setFont(i == 0 ? Rotulo : Marcador);
  }
  Label4.setAlignment(tk::Alignment::Center);
  Label4.setBackColor(Negro);
  Label4.setForeColor(AmarilloClaro);
  Label4.setFont(Rotulo);

  for (tk::Shape* s : {&Shape2, &Shape3}) {
    s->setFill(GrisOscuro);
    s->setBorder(Marino, 3);
    s->sendToBack();
  }

  File1.setPattern(QStringLiteral("*.jpg;*.gif"));
  HScroll1.setRange(0, 100);
  VScroll1.setRange(0, 100);

  Pazul.loadPicture(QStringLiteral(":/assets/bola_azul.gif"));
  Pamarillo.loadPicture(QStringLiteral(":/assets/bola_amarilla.gif"));
  Projo.loadPicture(QStringLiteral(":/assets/bola_roja.gif"));
  Image3.loadPicture(QStringLiteral(":/assets/bola_verde.gif"));
  Image3.setDragAutomatic(true);
  Image3.hide();
  for (int i = 0; i < MaxMarcadores; ++i) PPuntos[i].setPicture(Pamarillo);
  PPuntos[0].move(165, 75);
  PPuntos[49].move(15, 15);
  for (int i = 0; i < 5; ++i) Image2[i].loadPicture(QStringLiteral(":/assets/buho%1.gif").arg(i));

  setTabOrder({&Text1, &Command1, &Command2, &Command3, &Dir1, &Drive1, &Command4, &Command5[0], &Command5[1],
               &Command6, &File1, &HScroll1, &VScroll1, &Command7, &Check1, &Command8, &List1});
}

void Form1::ConectaEventos() {
  Command8.onClick = [this] { Command8_Click(); };
  onCloseRequest = [this] { return Form_QueryUnload(); };
  Command7.onClick = [this] { Command7_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  HScroll1.onChange = [this] { HScroll1_Change(); };
  VScroll1.onChange = [this] { VScroll1_Change(); };
  Picture1.onWheel = [this](int steps, bool horizontal) { Picture1_Wheel(steps, horizontal); };
  File1.onClick = [this] { File1_Click(); };
  Dir1.onChange = [this] { Dir1_Change(); };
  Drive1.onChange = [this] { Drive1_Change(); };
  Image1.onMouseDown = [this](int b, int s, float x, float y) { Image1_MouseDown(b, s, x, y); };
  Image1.onDragDrop = [this](tk::Control& source, float x, float y) { Image1_DragDrop(source, x, y); };
  Text1.onChange = [this] { Text1_Change(); };
  Command1.onClick = [this] { Command1_Click(); };
  List1.onClick = [this] { List1_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  for (int i = 0; i < MaxMarcadores; ++i)
    PPuntos[i].onMouseDown = [this, i](int b, int s, float x, float y) { PPuntos_MouseDown(i, b, s, x, y); };
  ConectaTest();
  ConectaEnlaces();

  form3.Command1.onClick = [this] { Form3_Command1_Click(); };
  form3.Command3.onClick = [this] { Form3_Command3_Click(); };
  form3.onDeactivate = [this] { Form3_Deactivate(); };
  form3.onCloseRequest = [this] {
    Form3_Command1_Click();
    return true;
  };
  Timer1.setEnabled(true);
}

void Form1::PPuntos_MouseDown(int Index, int Button, int, float, float) {
  if (ModoTest == 1)
    PPuntos_MouseDown_Test(Index, Button);
  else
    PPuntos_MouseDown_Edicion(Index, Button);
}

void Form1::Form_Load() {
  // 1. The other windows, hidden.
  form3.Form_Load();

  // 2, 3. An empty point set.
  for (int i = 0; i < MaxMarcadores; ++i) {
    PuntoX[i] = 0;
    PuntoY[i] = 0;
    PPuntos[i].hide();
    PPuntos[i].setTag(QStringLiteral("0"));
  }
  MaxPuntos = 50;

  // 4. The whole screen.
  const QSizeF pantalla = tk::services().screenSizeTwips();
  resize(pantalla.width(), pantalla.height());
  move(0, 0);

  // 5. The viewport fills what the left column leaves.
  Picture1.setWidth(width() - Dir1.width() - 645);
  Label5[0].setWidth(VScroll1.width() + Picture1.width());
  Picture1.setHeight(height() - Picture1.top() - 1095);
  VScroll1.setHeight(Picture1.height());
  VScroll1.setLeft(Picture1.width() + Picture1.left() + 15);
  HScroll1.setWidth(Picture1.width());
  HScroll1.setTop(Picture1.height() + Picture1.top() + 15);

  // 6, 7.
  HScroll1.setEnabled(false);
  VScroll1.setEnabled(false);
  Image1.setHeight(7305);
  Image1.setWidth(9675);

  // 8. The owl that greets the first test.
  for (int i = 0; i < 5; ++i) Image2[i].hide();
  BuhoActual = 1;
  Image2[1].show();

  // 9, 10.
  GraficoActual = QString();
  UltimoPunto = -1;
  ModoTest = 0;
  Cambios = 0;
  MandosNormal = 1;
  MandosTest = 1;
  HScroll1.setEnabled(false);
  VScroll1.setEnabled(false);

  // 11. The folder the program was started in.
  QDir::setCurrent(Dir1.path());
  File1.setPath(Dir1.path());

  // 12. The test panel and the source pictures stay out of sight.
  for (int i = 1; i <= 4; ++i) Label5[i].hide();
  for (int i = 0; i <= 3; ++i) Label2[i].hide();
  Frame1.hide();
  Command5[0].hide();
  Command5[1].hide();
  Pamarillo.hide();
  Projo.hide();
  Pazul.hide();

  // 13. The test panel takes the place of the data-entry column.
  for (int i = 1; i <= 4; ++i) Label5[i].setLeft(Label1.left());
  for (int i = 0; i <= 3; ++i) Label2[i].setLeft(Label1.left());
  Frame1.setLeft(Label1.left());
  Command5[0].setLeft(Command6.left());
  Command5[1].setLeft(Command6.left());

  // 14, 15.
  CarpetaInicio = Dir1.path();
  show();
  Text1.setFocus();

  // 16. The welcome window stays in front until the user dismisses it.
  form3.centre();
  form3.show();
  tk::services().waitWhile([this] { return form3.Existe == 1; });
}
