#pragma once

// The main window of Brisoll. All state of the program lives here; the handlers of
// each feature are defined in that feature's folder.

#include "brisoll/links/form2.h"
#include "brisoll/links/form4.h"
#include "brisoll/points/point_set.h"
#include "brisoll/shell/form3.h"
#include "brisoll/testmode/test_state.h"
#include "toolkit/controls.h"
#include "toolkit/file_lists.h"
#include "toolkit/form.h"

#include <QMap>

class Form1 : public tk::Form, public EstadoPuntos, public EstadoTest {
 public:
  Form1();
  ~Form1() override;

  // Start-up: lays the window out over the screen, shows it and hands over to the
  // welcome window.
  void Form_Load();

  // The secondary windows, loaded hidden with the main window.
  Form2 form2;
  Form3 form3;
  Form4 form4;

  // Controls, in the order they are stacked: later ones are drawn above.
  tk::Shape Shape2{*this, QStringLiteral("Shape2")};
  tk::Shape Shape3{*this, QStringLiteral("Shape3")};
  tk::TextBox Text1{*this, QStringLiteral("Text1")};
  tk::Button Command1{*this, QStringLiteral("Command1")};
  tk::Label Label1{*this, QStringLiteral("Label1")};
  tk::Button Command2{*this, QStringLiteral("Command2")};
  tk::Label Label3{*this, QStringLiteral("Label3")};
  tk::Label Label4{*this, QStringLiteral("Label4")};
  tk::Button Command3{*this, QStringLiteral("Command3")};
  tk::DirList Dir1{*this, QStringLiteral("Dir1")};
  tk::DriveList Drive1{*this, QStringLiteral("Drive1")};
  tk::Button Command4{*this, QStringLiteral("Command4")};
  tk::ControlArray<tk::Label> Label2{*this, QStringLiteral("Label2"), 4};
  tk::ControlArray<tk::Button> Command5{*this, QStringLiteral("Command5"), 2};
  tk::ControlArray<tk::Label> Label5{*this, QStringLiteral("Label5"), 5};
  tk::Button Command6{*this, QStringLiteral("Command6")};
  tk::PictureBox Picture1{*this, QStringLiteral("Picture1")};
  tk::Image Image1{Picture1, QStringLiteral("Image1")};
  tk::ControlArray<tk::Image> PPuntos{Picture1, QStringLiteral("PPuntos"), MaxMarcadores};
  tk::Image Pazul{Picture1, QStringLiteral("Pazul")};
  tk::Image Pamarillo{Picture1, QStringLiteral("Pamarillo")};
  tk::Image Projo{Picture1, QStringLiteral("Projo")};
  tk::Image Image3{Picture1, QStringLiteral("Image3")};
  tk::FileList File1{*this, QStringLiteral("File1")};
  tk::ScrollBar HScroll1{*this, QStringLiteral("HScroll1"), tk::ScrollBar::Horizontal};
  tk::ScrollBar VScroll1{*this, QStringLiteral("VScroll1"), tk::ScrollBar::Vertical};
  tk::Button Command7{*this, QStringLiteral("Command7")};
  tk::Frame Frame1{*this, QStringLiteral("Frame1")};
  tk::CheckBox Check1{Frame1, QStringLiteral("Check1")};
  tk::ControlArray<tk::Image> Image2{Frame1, QStringLiteral("Image2"), 5, tk::Image::Stretch};
  tk::Button Command8{*this, QStringLiteral("Command8")};
  tk::ListBox List1{*this, QStringLiteral("List1")};
  tk::Timer Timer1{1000};

  // Unsaved-changes guard and exit.
  int Avisa(const QString& Aviso);
  void Command8_Click();
  void Form_Unload();
  // The window system asks to close the window; false keeps it open.
  bool Form_QueryUnload();

  // Welcome window.
  void Form3_Command1_Click();
  void Form3_Command3_Click();
  void Form3_Deactivate();

  // Control panel.
  void Command7_Click();

  // Points file and picture loading.
  void Command2_Click();
  void CargaGrafico(const QString& ArchivoG);

  // Viewport.
  void CuadrarImage();
  void PuntosAmarillos();
  void HScroll1_Change();
  void VScroll1_Change();
  void Picture1_Wheel(int steps, bool horizontal);

  // Picture browser.
  // Opens a picture named from outside (the command line, a file manager) as if the
  // user had browsed to its folder and clicked it.
  void AbreImagen(const QString& ruta);
  void File1_Click();
  void Dir1_Change();
  void Drive1_Change();

  // Point editing.
  void Image1_MouseDown(int Button, int Shift, float X, float Y);
  void Image1_DragDrop(tk::Control& Source, float X, float Y);
  void Text1_Change();
  void Command1_Click();
  void List1_Click();
  void Command3_Click();

  // A mouse button on a marker: an answer in test mode, a selection otherwise.
  void PPuntos_MouseDown(int Index, int Button, int Shift, float X, float Y);

  // Test mode.
  void Command4_Click();
  void Command5_Click(int Index);
  void IniciaPantallaTest();
  void TerminaPantallaTest();
  void Timer1_Timer();
  void GeneraPregunta();
  void PPuntos_MouseDown_Test(int Index, int Button);
  void MuestraBuho(const int16_t& i);
  void Check1_Click();

  // Marker clicks in editing mode, links and texts.
  void PPuntos_MouseDown_Edicion(int Index, int Button);
  void PPuntos_DblClick(int Index);
  void Text1_DblClick();
  void EjecutarLink(const QString& ArchivoLink);
  void GeneraSonido(const QString& ArchivoSonido);
  void MuestraTexto(const QString& ArchivoTexto);
  QString ObtenerArchivoLink();
  void MirarDefinicion();
  void EditarDefinicion();
  void Command6_Click();
  void List1_DblClick();

 private:
  // Each feature connects the events it handles.
  void ConectaTest();
  void ConectaEnlaces();
  void Diseño();
  void ConectaEventos();
  // The common steps of emptying the point set.
  void VaciaPuntos();
  // Fits the picture into the viewport; the scroll steps follow its size.
  void EncajaImagen();
  void ColocaMarcador(int i);

  // The folder each volume showed last, so that coming back to a drive returns
  // to where the user was, as a drive's current folder did.
  QMap<QString, QString> carpetaDeUnidad;
  bool restaurandoUnidad = false;
};
