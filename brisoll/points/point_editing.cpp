#include "brisoll/shell/form1.h"
#include "deffile/deffile.h"
#include "toolkit/services.h"

namespace {

// What the banner says of a link name while it is typed.
QString RotuloDeEnlace(const QString& nombre) {
  const QString final = nombre.right(4).toLower();
  if (final == QLatin1String(".jpg") || final == QLatin1String(".gif")) return QStringLiteral("Enlace a otro gráfico");
  if (final == QLatin1String(".txt") || final == QLatin1String(".rtf"))
    return QStringLiteral("Enlace a archivo de texto");
  if (final == QLatin1String(".wav")) return QStringLiteral("Enlace a archivo de sonido");
  return QString();
}

}  // namespace

void Form1::Image1_MouseDown(int Button, int, float X, float Y) {
  if (Button == tk::RightButton) {
    Image3.hide();
    return;
  }
  if (ModoTest == 0) {
    PuntosAmarillos();
    Label5[0].setCaption(QString());
    List1.setListIndex(-1);
    PosX = X;
    PosY = Y;
    if (!Text1.text().isEmpty() && MandosNormal == 1) {
      Image3.move(Image1.left() + X - Image3.width() / 2, Image1.top() + Y - Image3.height() / 2);
      Image3.show();
    }
  } else if (PreguntaActual != 100) {
    PuntosAmarillos();
  }
}

void Form1::Image1_DragDrop(tk::Control& Source, float X, float Y) {
  if (&Source != &Image3) return;
  Image3.move(Image1.left() + X - Image3.width() / 2, Image1.top() + Y - Image3.height() / 2);
  PosX = X;
  PosY = Y;
}

void Form1::Text1_Change() {
  const QString texto = Text1.text();
  // The points file has no escape for a double quote; an apostrophe reads back.
  if (texto.contains(QLatin1Char('"'))) {
    const int cursor = Text1.cursorPosition();
    Text1.setText(QString(texto).replace(QLatin1Char('"'), QLatin1Char('\'')));
    Text1.setSelection(cursor, 0);
    return;
  }
  if (texto.isEmpty()) Image3.hide();
  Label5[0].setCaption(texto.startsWith(QLatin1Char('*')) ? RotuloDeEnlace(texto) : texto);
  for (int i = 0; i <= UltimoPunto; ++i) {
    if (!mismoTermino(List1.list(i), texto)) continue;
    List1.setListIndex(i);
    if (MandosNormal == 1 && Text1.visible()) Text1.setFocus();
  }
}

void Form1::Command1_Click() {
  if (Text1.text().isEmpty()) {
    tk::MsgBox(QStringLiteral("Es necesario escribir el nombre del punto primero."), tk::Buttons::Ok,
               tk::Icon::Exclamation, QStringLiteral("Error"));
    return;
  }
  if (!Image3.visible()) {
    tk::MsgBox(QStringLiteral("Es necesario marcar un punto en el gráfico primero."), tk::Buttons::Ok,
               tk::Icon::Exclamation, QStringLiteral("Error"));
    return;
  }
  Image3.hide();
  for (int i = 0; i <= UltimoPunto; ++i) {
    if (!mismoTermino(List1.list(i), Text1.text())) continue;
    tk::MsgBox(QStringLiteral("El nombre indicado para el nuevo punto ya existe"), tk::Buttons::Ok,
               tk::Icon::Critical, QStringLiteral("Brisoll"));
    Text1.setText(QString());
    Text1.setFocus();
    return;
  }
  if (UltimoPunto + 1 == MaxPuntos) {
    tk::MsgBox(QStringLiteral("Se ha alcanzado el número máximo de puntos\rSólo están permitidos un máximo de 50 puntos."),
               tk::Buttons::Ok, tk::Icon::Exclamation, QStringLiteral("Brisoll"));
    return;
  }
  const QString nombre = Text1.text();
  List1.addItem(nombre);
  const int n = ++UltimoPunto;
  PuntoX[n] = PuntoXDesdeTwips(PosX);
  PuntoY[n] = PuntoYDesdeTwips(PosY);
  PPuntos[n].move(Image3.left(), Image3.top());
  PPuntos[n].setTag(TagDeNombre(nombre));
  PPuntos[n].setPicture(PPuntos[n].tag() == QLatin1String("1") ? Pazul : Pamarillo);
  PPuntos[n].show();
  Label4.setCaption(QString::number(n + 1));
  Text1.setText(QString());
  Text1.setFocus();
  PuntosAmarillos();
  List1.setListIndex(-1);
  Cambios = 1;
}

void Form1::List1_Click() {
  const int i = List1.listIndex();
  if (i < 0) return;
  Label5[0].setCaption(List1.list(i));
  PuntosAmarillos();
  PPuntos[i].setPicture(Projo);
}

void Form1::Command3_Click() {
  const int s = List1.listIndex();
  if (UltimoPunto < 0 || s < 0) return;
  const int m = UltimoPunto;
  for (int i = s; i < m; ++i) {
    PuntoX[i] = PuntoX[i + 1];
    PuntoY[i] = PuntoY[i + 1];
    PPuntos[i].move(PPuntos[i + 1].left(), PPuntos[i + 1].top());
    PPuntos[i].setTag(PPuntos[i + 1].tag());
    List1.setList(i, List1.list(i + 1));
  }
  PuntosAmarillos();
  Text1.setText(QString());
  PPuntos[m].setPicture(Pamarillo);
  PPuntos[m].hide();
  Label5[0].setCaption(QString());
  List1.removeItem(m);
  --UltimoPunto;
  Label4.setCaption(QString::number(UltimoPunto + 1));
  Cambios = 1;
}
