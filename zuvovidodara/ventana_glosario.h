// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one window of Zuvovidodara: a glossary editor (terms with their definitions,
// kept in definitions files) and, in a second layout of the same window, a quiz on
// that glossary.

#include "aprendizaje/ajustes_repaso.h"
#include "aprendizaje/linea_de_repaso.h"
#include "aprendizaje/seguimiento.h"
#include "comun/aviso.h"
#include "comun/quiz_math.h"
#include "intercambio/glossary_formats.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/interface_scale.h"
#include "toolkit/shortcut.h"
#include "toolkit/timer.h"
#include "zuvovidodara/modelo/cuestionario.h"
#include "zuvovidodara/modelo/glosario.h"
#include "zuvovidodara/modelo/glosarios_recientes.h"

#include <QString>

namespace zuvovidodara {

// The least the program's windows need, in twips: the progress window, the
// largest of them.
inline const QSizeF TamanoNecesario{10500, 8130};
// A column right of the described form, for who practises and for printing.
inline constexpr double IzquierdaColumnaExtra = 7800;
inline constexpr double AnchoColumnaExtra = 2055;

// True for a regular file; anything else (a folder, a device, a pipe) is told to
// the user and never opened.
bool esArchivoCorriente(const QString& nombre);

class VentanaGlosario : public tk::Form {
 public:
  // Made where it is shown: a text made at start-up would be read before any
  // catalogue is loaded, and stay Spanish.
  static QString finDelQuiz() { return QLatin1Char(' ') + comun::TestFinalizado(); }

  VentanaGlosario();

  // Editing layout.
  tk::Label rotuloTermino;
  tk::Label rotuloDefinicion;
  tk::ListBox listaTerminos;
  tk::TextBox cajaTermino;
  tk::TextArea cajaDefinicion;
  tk::Button botonAnadir;
  tk::Button botonBorrar;
  tk::Button botonGrabar;
  tk::Button botonAbrir;
  tk::Button botonNuevo;
  tk::Button botonTest;
  tk::Button botonSalir;
  // Quiz layout: below the client area until "TEST" moves it up.
  tk::TextBox cajaRespuesta;
  tk::Label rotuloRespuesta;
  tk::Label rotuloCorreccion;
  tk::Label correccion;
  // Question number, right answers, percentage.
  tk::ControlArray<tk::Label> rotulosContadores;
  tk::ControlArray<tk::Label> contadores;
  tk::Button botonComenzarDeNuevo;
  tk::Button botonTerminarTest;
  // A few seconds' word that a save went through, naming the file, in the free
  // corner right of "Definición:".
  tk::Label avisoGrabado{*this, QStringLiteral("avisoGrabado")};
  tk::Timer relojAvisoGrabado{4000};

  // Nothing asks about its unsaved flag; the recovery copy follows it.
  modelo::Glosario glosario;
  modelo::Cuestionario cuestionario;
  // The history, the results after a quiz and the progress (F2).
  aprendizaje::Seguimiento seguimiento{historial::Programa::Zuvovidodara};
  tk::Shortcut teclaProgreso{*this, QStringLiteral("F2")};
  // What is due today over every picture and glossary, in two small lines in the
  // corner above the definition; a save's word takes its place for a few seconds.
  aprendizaje::LineaDeRepaso lineaRepaso{*this, QStringLiteral("lineaRepaso")};
  // Who practises, under its own question, in the column right of the form.
  tk::Label rotuloAlumno{*this, QStringLiteral("rotuloAlumno")};
  tk::ComboBox cajaAlumno{*this, QStringLiteral("cajaAlumno")};
  // Ctrl+P's button, in the same column, level with "Abrir Archivo".
  tk::Button botonImprimir{*this, QStringLiteral("botonImprimir")};
  // Editing layout: the review of what is due or new today in this glossary, in
  // the column at the right, level with "TEST".
  tk::Button botonRepaso{*this, QStringLiteral("botonRepaso")};
  // Quiz layout, in the same place: "No lo sé" while a question waits, and after
  // a miss "Siguiente", which brings the next question as Enter does.
  tk::Button botonNoLoSe{*this, QStringLiteral("botonNoLoSe")};
  tk::Button botonSiguiente{*this, QStringLiteral("botonSiguiente")};
  // The pupil's choice: after a miss, the next question by itself after 2 s.
  tk::CheckBox casillaSiguienteSola{*this, QStringLiteral("casillaSiguienteSola")};
  tk::Timer relojCorreccion{aprendizaje::PausaTrasFalloMs};
  // "Repaso" is weighed once after whatever changed the glossary or its file name,
  // when the handler that changed them is done.
  tk::Timer relojBotonRepaso{0};
  comun::Suscripcion glosarioCambiado_;
  // The whole interface larger or smaller, for big screens.
  tk::InterfaceScaleKeys teclasEscala{*this, TamanoNecesario};
  // The list hands the focus to the term box once, when the window first shows.
  bool focoInicialDado = false;

  void carga();
  void alCambiarTamano();

  // Glossary editor.
  void vaciaGlosario();
  void anadeEntrada();
  void alPulsarLista();
  // Chooses a row of the glossary and shows its definition.
  void muestraFila(int fila);
  void alEnfocarLista();
  void alCambiarTermino();
  void alTeclearTermino(int& codigo);
  void alCambiarDefinicion();
  // A definition in the box as the glossary holds it, double quotes included.
  void muestraDefinicion(const QString& definicion);
  void alTeclearDefinicion(int& codigo);
  void alPulsarAnadir();
  void alPulsarBorrar();
  void alPulsarGrabar();
  void confirmaGrabado(const QString& archivo);
  void alPulsarAbrir();
  // Reads a glossary in place of the one on show, as "Abrir Archivo" does once a
  // file is chosen; also for a file named on the command line, by its extension.
  void abreGlosario(const QString& nombre);
  void abreGlosarioComo(const QString& nombre, intercambio::Formato formato);
  // A page for pupils is no copy of the glossary: it leaves it unsaved if it was.
  void exportaPaginaWeb(const QString& nombre);
  void alPulsarSalir();
  void alPulsarNuevo();
  // The file the glossary was last opened from or saved to; empty for none.
  const QString& archivoDelGlosario() const { return ultimoArchivo_; }
  // An unsaved glossary brought back from a recovery copy, shown as unsaved.
  void restauraGlosario(const QList<modelo::Entrada>& entradas, const QString& archivo);
  // Ctrl+P: the glossary as a list or as an exam, on paper or in a PDF.
  void alPulsarImprimir();
  // Ctrl+R: a choice among the glossaries last opened or saved.
  void alPulsarRecientes();
  modelo::GlosariosRecientes recientes;

  // Glossary quiz.
  void alPulsarTest();
  void muestraPantallaTest();
  void muestraPantallaEdicion();
  void siguientePregunta();
  void alTeclearRespuesta(int& codigo);
  void alPulsarComenzarDeNuevo();
  void alPulsarTerminarTest();
  // "No lo sé", by its button or the key "?" in the empty answer box.
  void alPulsarNoLoSe();
  // The right term has been read: the next question, or the end.
  void alPulsarSiguiente();
  // "Repaso" in the editing layout: what is due or new today, most overdue first.
  void alPulsarRepaso();
  // Enables "Repaso" when this glossary has something due or new for today.
  void actualizaBotonRepaso();
  // A quiz on some terms only: those missed, or those due for review.
  void preguntaSolo(const QStringList& terminos, bool enOrden = false);
  // What a screen reader says on its own: each question, each verdict, the end.
  tk::LiveLabel avisoLector{*this, QStringLiteral("avisoLector")};
  QString veredictoParaLector;
  void anunciaPregunta();
  void actualizaLineaRepaso();
  // A file named in the due line: a glossary here, a picture in Brisoll.
  void abreParaRepasar(historial::Programa programa, const QString& ruta);

 private:
  void aplicaDiseno();
  void conectaEventos();
  void conectaAprendizaje();
  void conectaLineaRepaso();
  // Steps shared by "TEST" and "Comenzar de Nuevo".
  void reiniciaCuentas();
  // A quiz left before its end keeps the answers given so far, marked unfinished.
  void guardaQuizSinTerminar();
  // After a miss: the right term under "Corrección:" beside the question missed.
  void muestraCorreccion(const QString& termino);
  // The quiz's own buttons in the right column, as the quiz stands.
  void muestraBotonesDelQuiz();
  void conectaRepasoYNoLoSe();
  QStringList terminosDelGlosario() const;
  void mueveControlesDelQuiz(double desplazamiento, double desplazamientoRespuesta);
  void alcanceDelTeclado(bool controlesDelQuiz);
  QString carpetaDeDialogos() const;
  // Where "Abrir Archivo" starts: the glossary last opened or saved, chosen in its folder.
  QString archivoDeDialogoAbrir() const;
  void abreDefiniciones(const QString& nombre);
  // Before a .DEF file would lose letters, asks whether to save as KVTML (the name
  // and format change) or as .DEF with the nearest letters; false to save nothing.
  bool decideLetrasDeDef(QString& nombre, intercambio::Formato& formato, bool& conLetrasParecidas);
  void conectaImpresion();

  QString ultimoArchivo_;
  bool mostrandoDefinicion_ = false;
};

}  // namespace zuvovidodara
