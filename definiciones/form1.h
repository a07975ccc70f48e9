#pragma once

// The one window of Zuvovidodara: a glossary editor (terms with their definitions,
// kept in definitions files) and, in a second layout of the same window, a quiz on
// that glossary.

#include "definiciones/quiz.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

#include <QString>
#include <array>
#include <cstdint>

class Form1 : public tk::Form {
 public:
  // Entries 0 to 1000: the user builds at most 1000, a file may bring one more.
  static constexpr int Capacidad = 1001;
  static inline const QString FinDelTest = QStringLiteral(" Test  Finalizado");
  // The save keeps a name exactly as typed, so a glossary saved without ".def" must
  // still be found again: every file is the second choice.
  static inline const QString FiltroDefiniciones =
      QStringLiteral("Archivos de definiciones (*.def)|*.def|Todos los archivos (*)|*|");

  Form1();

  // Editing layout.
  tk::ControlArray<tk::Label> Label1;
  tk::ListBox List1;
  tk::TextBox Textbuscar;
  tk::TextArea TextDef;
  tk::Button Command1;
  tk::Button Command2;
  tk::Button Command3;
  tk::Button Command4;
  tk::Button Command8;
  tk::Button Command5;
  tk::Button Command6;
  // Quiz layout: below the client area until "TEST" moves it up.
  tk::TextBox Textresp;
  tk::ControlArray<tk::Label> Label5;
  tk::Label Label4;
  tk::ControlArray<tk::Label> Label2;
  tk::ControlArray<tk::Label> Label3;
  tk::ControlArray<tk::Button> Command7;

  // The glossary.
  std::array<QString, Capacidad> Termino;
  std::array<QString, Capacidad> Definicion;
  std::int16_t UltimoTermino = -1;
  std::int16_t TopeUltimo = 999;
  std::int16_t FocoInicial = 0;

  // The quiz.
  std::int16_t NumPregunta = 0;
  std::array<std::int16_t, Capacidad> Preguntado{};
  int PreguntaActual = 0;
  std::int16_t Aciertos = 0;
  double Porcentaje = 0;

  void Form_Load();
  void Form_Resize();

  // Glossary editor.
  void inicializa();
  void AñadirItem();
  void List1_Click();
  void List1_GotFocus();
  void Textbuscar_Change();
  void Textbuscar_KeyPress(int& KeyAscii);
  void TextDef_Change();
  void TextDef_KeyPress(int& KeyAscii);
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  // Reads a glossary in place of the one on show, as "Abrir Archivo" does once a
  // file is chosen; also for a file named on the command line.
  void abreGlosario(const QString& nombre);
  void Command6_Click();
  void Command8_Click();

  // Glossary quiz.
  void Command5_Click();
  void PantallaTest();
  void PantallaNormal();
  void GeneraPregunta();
  void Textresp_KeyPress(int& KeyAscii);
  void Command7_Click(int Index);

 private:
  void aplicaDiseno();
  void conectaEventos();
  // Steps shared by "TEST" and "Comenzar de Nuevo".
  void reiniciaCuentas();
  void moverControlesDelTest(double desplazamiento, double desplazamientoRespuesta);
  void alcanceDelTeclado(bool controlesDelTest);
  int entradaDe(const QString& termino) const;
  QString carpetaDeDialogos() const;

  quiz::Sorteo sorteo_;
  // Set while " Test  Finalizado" is on show because the quiz ended, so that a
  // definition that happens to read the same does not stop the quiz.
  bool testTerminado_ = false;
  QString ultimoArchivo_;
};
