// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/enlaces_y_textos.h"

#include "brisoll/editor_texto.h"
#include "brisoll/enlaces/enlaces.h"
#include "brisoll/texto.h"
#include "brisoll/ventana_principal.h"
#include "brisoll/visor_texto.h"
#include "comun/deffile.h"
#include "toolkit/services.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <exception>

using namespace brisoll::enlaces;

namespace brisoll {

namespace {

enum class Busqueda { Encontrada, NoEncontrada, Fallo };

// The text of the first record whose term is the same term as `termino`.
Busqueda BuscaTexto(const QString& archivo, const QString& termino, QString& texto) {
  if (archivo.isEmpty()) return Busqueda::NoEncontrada;
  comun::LectorDef lector;
  if (!lector.open(archivo)) return Busqueda::Fallo;
  while (!lector.atEnd()) {
    comun::FichaDef ficha;
    if (!lector.next(ficha)) return Busqueda::Fallo;
    if (comun::mismoTermino(ficha.Termino, termino)) {
      texto = ficha.Texto;
      return Busqueda::Encontrada;
    }
  }
  return Busqueda::NoEncontrada;
}

// The point's text in the picture's own glossary, else in the common one of its
// folder; `delComun` says it came from the common one.
Busqueda BuscaTextoDelPunto(const QString& imagen, const QString& nombre, QString& texto, bool& delComun) {
  const QString archivoDef = ArchivoDefinicionesDe(imagen);
  delComun = false;
  const Busqueda propia = BuscaTexto(ArchivoExistente(archivoDef), nombre, texto);
  if (propia != Busqueda::NoEncontrada) return propia;
  delComun = true;
  return BuscaTexto(ArchivoExistente(ArchivoComunDe(archivoDef)), nombre, texto);
}

// The picture's own glossary as it stands on disk; empty when it has none.
QString GlosarioExistenteDe(const QString& imagen) { return ArchivoExistente(ArchivoDefinicionesDe(imagen)); }

}  // namespace

EnlacesYTextos::EnlacesYTextos(VentanaPrincipal& ventana)
    : botonZuvovidodara(ventana, QStringLiteral("botonZuvovidodara")), ventana_(ventana) {
  botonZuvovidodara.onClick = [this] { alPulsarZuvovidodara(); };
}

EnlacesYTextos::~EnlacesYTextos() = default;

VisorTexto& EnlacesYTextos::visor() {
  if (!visor_) {
    visor_ = std::make_unique<VisorTexto>();
    visor_->botonAceptar.onClick = [this] { visor_->alPulsarAceptar(); };
    visor_->onCloseRequest = [this] { return visor_->alPedirCierre(); };
  }
  return *visor_;
}

EditorTexto& EnlacesYTextos::editor() {
  if (!editor_) {
    editor_ = std::make_unique<EditorTexto>();
    EditorTexto& e = *editor_;
    editorSinGrabar_ = e.alCambiarSinGrabar.escucha([this] { alCambiarTextoSinGrabar.avisa(); });
    e.botonAceptar.onClick = [&e] {
      e.alPulsarAceptar();
      e.alCambiarSinGrabar.avisa();
    };
    e.botonCancelar.onClick = [&e] {
      e.alPulsarCancelar();
      e.alCambiarSinGrabar.avisa();
    };
    e.cajaTexto.onChange = [&e] {
      e.alCambiarTexto();
      e.alCambiarSinGrabar.avisa();
    };
    e.onActivate = [&e] { e.alActivarse(); };
    // No deactivation handler: leaving the editor for the main window keeps its
    // records, so that "Aceptar" on coming back writes the file it read.
    e.onCloseRequest = [&e] {
      e.alPulsarCancelar();
      e.alCambiarSinGrabar.avisa();
      return true;
    };
  }
  return *editor_;
}

bool EnlacesYTextos::textoSinGrabar() const { return editor_ && editor_->sinGrabar(); }

void EnlacesYTextos::conecta() {
  ventana_.marcadores.onDblClick = [this](int i) {
    if (i < ventana_.marcaLugar.index()) alDobleClicMarcador(i);
  };
  ventana_.edicion.cajaNombre.onDblClick = [this] { alDobleClicNombre(); };
  ventana_.edicion.listaPuntos.onDblClick = [this] { alDobleClicListaPuntos(); };
}

void EnlacesYTextos::cierraVisor() {
  if (visor_) visor_->hide();
}

void EnlacesYTextos::alDobleClicMarcador(int indice) {
  if (ventana_.examen.enCurso()) return;
  try {
    ventana_.marcadores[indice].setPicture(ventana_.bolaRoja);
    ventana_.edicion.listaPuntos.setListIndex(indice);
    const QString nombre = ventana_.dibujo.punto(indice).nombre;
    if (!nombre.startsWith(QLatin1Char('*'))) {
      ventana_.edicion.cajaNombre.setText(nombre);
      muestraTextoDelPunto(nombre);
    } else {
      sigueEnlace(nombre);
    }
  } catch (const std::exception&) {
    // A failure here ends the double-click without a word.
  }
}

void EnlacesYTextos::alDobleClicNombre() {
  tk::TextBox& caja = ventana_.edicion.cajaNombre;
  caja.setText(QStringLiteral("*"));
  const QString referencia = eligeArchivoEnlace();
  if (!referencia.isEmpty()) caja.setText(QLatin1Char('*') + referencia);
  caja.setFocus();
  caja.setSelection(static_cast<int>(caja.text().size()), 0);
}

void EnlacesYTextos::sigueEnlace(const QString& enlace) {
  comun::Lamina& dibujo = ventana_.dibujo;
  try {
    const QString final = enlace.right(4).toUpper();
    if (final != QLatin1String(".TXT") && final != QLatin1String(".WAV") && dibujo.hayCambios) {
      if (ventana_.preguntaSiSeguir(Texto::tr("Hay cambios sin salvar ¿Realizar el enlace de todos modos?")) ==
          tk::ResultCancel)
        return;
      // A picture gives the points up only once it has replaced them.
      if (ClaseDeEnlace(enlace) != ClaseEnlace::Grafico) dibujo.hayCambios = false;
    }
    const QString referencia = enlace.mid(1);
    switch (ClaseDeEnlace(enlace)) {
      case ClaseEnlace::Grafico:
        ventana_.cartel.setCaption(QString());
        if (ventana_.cargaImagen(referencia)) dibujo.hayCambios = false;
        break;
      case ClaseEnlace::Texto:
        muestraArchivoTexto(referencia);
        break;
      case ClaseEnlace::Sonido:
        reproduceSonido(referencia);
        break;
      case ClaseEnlace::Desconocido:
        tk::MsgBox(Texto::tr("Tipo de archivo no reconocido"), tk::Buttons::Ok, tk::Icon::Exclamation,
                   Texto::tr("Error"));
        break;
    }
  } catch (const std::exception&) {
    tk::MsgBox(Texto::tr("No se pudo realizar el enlace"), tk::Buttons::Ok, tk::Icon::Exclamation, Texto::tr("Error"));
  }
}

void EnlacesYTextos::reproduceSonido(const QString& archivoSonido) {
  try {
    tk::services().playSound(archivoSonido);
  } catch (const std::exception&) {
    // The sound could not even be started (no thread to play it on, say).
    tk::MsgBox(Texto::tr("Error tratando de reproducira archivo de sonido"), tk::Buttons::Ok, tk::Icon::Exclamation,
               Texto::tr("Error"));
  }
}

void EnlacesYTextos::muestraArchivoTexto(const QString& archivoTexto) {
  QStringList lineas;
  if (!LeeArchivoDeTexto(archivoTexto, lineas)) {
    tk::MsgBox(Texto::tr("Error tratando de mostrar el archivo de texto"), tk::Buttons::Ok, tk::Icon::Exclamation,
               Texto::tr("Error"));
    return;
  }
  VisorTexto& v = visor();
  QString texto = v.cajaTexto.text();
  for (const QString& linea : lineas) texto += linea + QStringLiteral("\r\n");
  v.cajaTexto.setText(texto);
  v.muestra();
  v.setCaption(archivoTexto);
}

QString EnlacesYTextos::eligeArchivoEnlace() {
  const QString d = QDir::currentPath();
  QString resultado;
  try {
    const std::optional<QString> elegido = tk::services().openFileDialog({FiltroEnlaces(), d, QString()});
    if (elegido && !elegido->isEmpty()) resultado = ReferenciaRelativa(d, *elegido);
  } catch (const std::exception&) {
    resultado.clear();
  }
  // The dialog may have moved the working folder; relative links depend on it.
  QDir::setCurrent(d);
  return resultado;
}

QString EnlacesYTextos::textoDelPunto(const QString& nombre) const {
  if (ventana_.dibujo.imagenActual.isEmpty()) return {};
  QString texto;
  bool delComun = false;
  BuscaTextoDelPunto(ventana_.dibujo.imagenActual, nombre, texto, delComun);
  return texto;
}

void EnlacesYTextos::muestraTextoDelPunto(const QString& nombre) {
  if (!ventana_.dibujo.imagenActual.isEmpty()) {
    QString texto;
    bool delComun = false;
    const Busqueda busqueda = BuscaTextoDelPunto(ventana_.dibujo.imagenActual, nombre, texto, delComun);
    // A file that cannot be read ends the lookup there, without a word.
    if (busqueda == Busqueda::Fallo) return;
    if (busqueda == Busqueda::Encontrada) {
      VisorTexto& v = visor();
      v.muestra();
      v.setCaption(QLatin1Char(' ') + nombre + (delComun ? QStringLiteral(" (Comun.def)") : QString()));
      v.cajaTexto.setText(texto);
    }
  }
  if (ventana_.edicion.cajaNombre.visible()) ventana_.edicion.cajaNombre.setText(QString());
  ventana_.cartel.setCaption(nombre);
}

void EnlacesYTextos::editaTextoDelPunto(const QString& nombre) {
  const QString& imagen = ventana_.dibujo.imagenActual;
  if (imagen.isEmpty()) return;
  EditorTexto& e = editor();
  // Reading the file again would replace a text typed and not yet accepted.
  if (e.sinGrabar() &&
      ventana_.preguntaSiSeguir(Texto::tr("El texto de «%1» no está grabado y se perderá. ¿Seguir de todos modos?")
                                    .arg(e.terminoAbierto().trimmed())) == tk::ResultCancel) {
    e.activate();
    return;
  }
  const QString ruta = ArchivoDefinicionesDe(imagen);
  QString archivo = ArchivoExistente(ruta);
  int16_t Vacio = 0;
  if (archivo.isEmpty()) {
    archivo = ruta;
    QFile nuevo(archivo);
    if (!nuevo.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      tk::MsgBox(Texto::tr("Error al tratar de editar la definicion"));
      return;
    }
    nuevo.close();
    Vacio = 1;
  } else if (e.visible() && e.archivoNuevo == 1 && e.archivoDef == QFileInfo(archivo).absoluteFilePath()) {
    // Another point of the same picture while the file created for the first one is
    // still open: "Cancelar" must still take that file away.
    Vacio = 1;
  }
  if (e.cargaTextos(archivo, nombre, Vacio)) e.muestra();
}

void EnlacesYTextos::alPulsarZuvovidodara() {
  // The picture's own glossary, when it has one, is what the user means to edit.
  QStringList argumentos;
  if (!ventana_.dibujo.imagenActual.isEmpty()) {
    const QString glosario = GlosarioExistenteDe(ventana_.dibujo.imagenActual);
    // "--" keeps any name, whatever it begins with, a file name for the companion.
    if (!glosario.isEmpty()) argumentos << QStringLiteral("--") << QFileInfo(glosario).absoluteFilePath();
  }
  iniciaZuvovidodara(argumentos);
}

void EnlacesYTextos::iniciaZuvovidodara(const QStringList& argumentos) {
  const QString programa = QStringLiteral("definiciones");
  const QString carpetaTrabajo = QDir::currentPath();
  // The installed companion beside this program comes first: a program of that
  // name in a folder of pictures the user merely started from is not trusted first.
  QString junto, enInicio;
  if (tk::services().startProcess(QDir(QCoreApplication::applicationDirPath()).filePath(programa), argumentos,
                                  carpetaTrabajo, junto))
    return;
  if (tk::services().startProcess(QDir(ventana_.navegador.carpetas.inicio).filePath(programa), argumentos,
                                  carpetaTrabajo, enInicio))
    return;
  // The button stays silent; whoever started the program from a terminal learns why.
  qWarning().noquote() << Texto::tr("brisoll: no se ha podido iniciar Zuvovidodara (%1; %2)").arg(junto, enInicio);
}

// The text of the name typed, as the list's double click has always looked up.
void EnlacesYTextos::alDobleClicListaPuntos() { muestraTextoDelPunto(ventana_.edicion.cajaNombre.text()); }

}  // namespace brisoll
