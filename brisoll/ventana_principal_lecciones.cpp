// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson in one .zip file, to hand to another computer: the picture, its points
// and texts, and every file its links open.

#include "brisoll/plataformas_en_ventana.h"
#include "brisoll/texto.h"
#include "brisoll/ventana_principal.h"
#include "intercambio/lesson_package.h"
#include "toolkit/services.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace brisoll {

namespace {

QString FiltroLecciones() { return Texto::tr("Lecciones (*.zip)|*.zip|"); }
QString FiltroLeccionesYPreguntas() { return Texto::tr("Lecciones y preguntas de Moodle (*.zip;*.xml)|*.zip;*.xml|"); }

void avisa(const QString& texto) { tk::MsgBox(texto, tk::Buttons::Ok, tk::Icon::Exclamation); }

// A file of the picture's folder by its name, found in any letter case.
QString enLaCarpeta(const QDir& carpeta, const QString& nombre) {
  return comun::buscaArchivoSinMayusculas(carpeta.path(), nombre);
}

}  // namespace

void VentanaPrincipal::conectaLecciones() {
  leccion.exportarLeccion.onClick = [this] { alPulsarExportarLeccion(); };
  leccion.abrirLeccion.onClick = [this] { alPulsarAbrirLeccion(); };
  conectaPlataformas(*this);
}

void VentanaPrincipal::alPulsarExportarLeccion() {
  if (examen.enCurso()) return;
  if (dibujo.imagenActual.isEmpty()) {
    avisa(Texto::tr("Abre primero la imagen de la lección."));
    return;
  }
  const QFileInfo imagenInfo(dibujo.imagenActual);
  const QDir carpeta = imagenInfo.absoluteDir();
  QList<intercambio::ArchivoDeLeccion> archivos;
  QSet<QString> incluidos;
  const auto incluye = [&](const QString& ruta) {
    if (ruta.isEmpty() || !QFileInfo(ruta).isFile()) return;
    const QString relativa = carpeta.relativeFilePath(QFileInfo(ruta).absoluteFilePath());
    if (incluidos.contains(relativa)) return;
    incluidos.insert(relativa);
    archivos.append({QFileInfo(ruta).absoluteFilePath(), relativa});
  };
  // A picture with its points, its texts and the common texts of its folder.
  const auto conSusArchivos = [&](const QString& grafico) {
    incluye(grafico);
    const QFileInfo info(grafico);
    const QString base = info.fileName().chopped(4);
    for (const QString& extension : {QStringLiteral(".PTS"), QStringLiteral(".DEF")}) {
      const QString exacto = info.dir().filePath(base + extension);
      incluye(QFileInfo::exists(exacto) ? exacto : enLaCarpeta(info.dir(), base + extension));
    }
    incluye(enLaCarpeta(info.dir(), QStringLiteral("comun.def")));
  };

  conSusArchivos(imagenInfo.absoluteFilePath());
  QStringList fuera;
  for (int i = 0; i < dibujo.cuantos(); ++i) {
    if (!dibujo.puntos[i].esEnlace()) continue;
    const QString referencia = dibujo.puntos[i].nombre.mid(1);
    const QString ruta = QDir::cleanPath(carpeta.absoluteFilePath(referencia));
    if (!intercambio::rutaDeLeccionSegura(carpeta.relativeFilePath(ruta)) || QDir::isAbsolutePath(referencia)) {
      fuera << referencia;
      continue;
    }
    if (!QFileInfo(ruta).isFile()) {
      fuera << referencia;
      continue;
    }
    const QString final = ruta.right(4).toLower();
    if (final == QLatin1String(".jpg") || final == QLatin1String(".gif"))
      conSusArchivos(ruta);
    else
      incluye(ruta);
  }

  auto nombre = tk::services().saveFileDialog({FiltroLecciones(), carpeta.path(), Texto::tr("Exportar Lección")});
  if (!nombre) return;
  if (QFileInfo(*nombre).suffix().isEmpty()) *nombre += QStringLiteral(".zip");
  const QString error = intercambio::escribeLeccion(*nombre, archivos);
  if (!error.isEmpty()) {
    avisa(error);
    return;
  }
  confirmaGrabado(Texto::tr("Lección grabada en «%1»"), *nombre);
  if (!fuera.isEmpty())
    avisa(Texto::tr("La lección se ha guardado sin estos enlaces, que no están en la carpeta de la imagen "
                    "o no existen:\n%1")
              .arg(fuera.join(QLatin1Char('\n'))));
}

void VentanaPrincipal::alPulsarAbrirLeccion() {
  if (examen.enCurso()) return;
  const auto nombre = tk::services().openFileDialog(
      {FiltroLeccionesYPreguntas(), QFileInfo(dibujo.imagenActual).absolutePath(), Texto::tr("Abrir Lección")});
  if (nombre) abreLeccion(*nombre);
}

void VentanaPrincipal::abreLeccion(const QString& zip) {
  if (zip.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)) {
    abrePreguntaMoodle(*this, zip);
    return;
  }
  const intercambio::LeccionDesempaquetada desempaquetada = intercambio::desempaquetaLeccion(zip);
  if (!desempaquetada.error.isEmpty()) {
    avisa(desempaquetada.error);
    return;
  }
  const QString grafico = intercambio::imagenDeLeccion(desempaquetada);
  if (grafico.isEmpty()) {
    avisa(
        Texto::tr("La lección se ha desempaquetado en %1, pero no tiene ninguna imagen.").arg(desempaquetada.carpeta));
    return;
  }
  abreImagen(grafico);
}

}  // namespace brisoll
