// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/enlaces/enlaces.h"
#include "brisoll/texto.h"
#include "brisoll/ventana_principal.h"
#include "comun/deffile.h"
#include "toolkit/services.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace brisoll::examen;
using namespace brisoll::enlaces;
using namespace brisoll::puntos;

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

}  // namespace

QString VentanaPrincipal::textoDelPunto(const QString& nombre) const {
  if (dibujo.imagenActual.isEmpty()) return {};
  const QString archivoDef = ArchivoDefinicionesDe(dibujo.imagenActual);
  QString texto;
  if (BuscaTexto(ArchivoExistente(archivoDef), nombre, texto) == Busqueda::NoEncontrada)
    BuscaTexto(ArchivoExistente(ArchivoComunDe(archivoDef)), nombre, texto);
  return texto;
}

void VentanaPrincipal::muestraTextoDelPunto(const QString& nombre) {
  if (!dibujo.imagenActual.isEmpty()) {
    const QString archivoDef = ArchivoDefinicionesDe(dibujo.imagenActual);
    QString texto;
    QString origen;
    Busqueda busqueda = BuscaTexto(ArchivoExistente(archivoDef), nombre, texto);
    if (busqueda == Busqueda::NoEncontrada) {
      busqueda = BuscaTexto(ArchivoExistente(ArchivoComunDe(archivoDef)), nombre, texto);
      origen = QStringLiteral(" (Comun.def)");
    }
    // A file that cannot be read ends the lookup there, without a word.
    if (busqueda == Busqueda::Fallo) return;
    if (busqueda == Busqueda::Encontrada) {
      visorTexto.muestra();
      visorTexto.setCaption(QLatin1Char(' ') + nombre + origen);
      visorTexto.cajaTexto.setText(texto);
    }
  }
  if (edicion.cajaNombre.visible()) edicion.cajaNombre.setText(QString());
  cartel.setCaption(nombre);
}

void VentanaPrincipal::editaTextoDelPunto(const QString& nombre) {
  if (dibujo.imagenActual.isEmpty()) return;
  // Reading the file again would replace a text typed and not yet accepted.
  if (editorTexto.sinGrabar() &&
      preguntaSiSeguir(Texto::tr("El texto de «%1» no está grabado y se perderá. ¿Seguir de todos modos?")
                           .arg(editorTexto.terminoAbierto().trimmed())) == tk::ResultCancel) {
    editorTexto.activate();
    return;
  }
  const QString ruta = ArchivoDefinicionesDe(dibujo.imagenActual);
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
  } else if (editorTexto.visible() && editorTexto.archivoNuevo == 1 &&
             editorTexto.archivoDef == QFileInfo(archivo).absoluteFilePath()) {
    // Another point of the same picture while the file created for the first one is
    // still open: "Cancelar" must still take that file away.
    Vacio = 1;
  }
  if (editorTexto.cargaTextos(archivo, nombre, Vacio)) editorTexto.muestra();
}

void VentanaPrincipal::alPulsarZuvovidodara() {
  // The picture's own glossary, when it has one, is what the user means to edit.
  QStringList argumentos;
  if (!dibujo.imagenActual.isEmpty()) {
    const QString glosario = ArchivoExistente(ArchivoDefinicionesDe(dibujo.imagenActual));
    // "--" keeps any name, whatever it begins with, a file name for the companion.
    if (!glosario.isEmpty()) argumentos << QStringLiteral("--") << QFileInfo(glosario).absoluteFilePath();
  }
  iniciaZuvovidodara(argumentos);
}

void VentanaPrincipal::iniciaZuvovidodara(const QStringList& argumentos) {
  const QString programa = QStringLiteral("definiciones");
  const QString carpetaTrabajo = QDir::currentPath();
  // The installed companion beside this program comes first: a program of that
  // name in a folder of pictures the user merely started from is not trusted first.
  QString junto, enInicio;
  if (tk::services().startProcess(QDir(QCoreApplication::applicationDirPath()).filePath(programa), argumentos,
                                  carpetaTrabajo, junto))
    return;
  if (tk::services().startProcess(QDir(navegador.carpetas.inicio).filePath(programa), argumentos, carpetaTrabajo,
                                  enInicio))
    return;
  // The button stays silent; whoever started the program from a terminal learns why.
  qWarning().noquote() << Texto::tr("brisoll: no se ha podido iniciar Zuvovidodara (%1; %2)").arg(junto, enInicio);
}

// The text of the name typed, as the list's double click has always looked up.
void VentanaPrincipal::alDobleClicListaPuntos() { muestraTextoDelPunto(edicion.cajaNombre.text()); }

}  // namespace brisoll
