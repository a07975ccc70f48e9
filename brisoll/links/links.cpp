#include "brisoll/links/links.h"

#include "brisoll/shell/ventana_principal.h"
#include "brisoll/texto.h"
#include "toolkit/services.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

namespace brisoll {

QString FiltroEnlaces() {
  return Texto::tr("Gráfico (*.jpg;*.gif)|*.jpg;*.gif|Texto (*.txt)|*.txt|Sonido (*.wav)|*.wav|");
}

ClaseEnlace ClaseDeEnlace(const QString& enlace) {
  const QString final = enlace.right(4).toLower();
  if (final == QLatin1String(".jpg") || final == QLatin1String(".gif")) return ClaseEnlace::Grafico;
  if (final == QLatin1String(".txt")) return ClaseEnlace::Texto;
  if (final == QLatin1String(".wav")) return ClaseEnlace::Sonido;
  return ClaseEnlace::Desconocido;
}

QString RotuloDeEnlace(const QString& nombre, ComoSeMuestra como) {
  if (como == ComoSeMuestra::AlTeclear && nombre.right(4).toLower() == QLatin1String(".rtf"))
    return RotuloDeEnlace(nombre.chopped(4) + QStringLiteral(".txt"), como);
  switch (ClaseDeEnlace(nombre)) {
    case ClaseEnlace::Grafico:
      return Texto::tr("Enlace a otro gráfico");
    case ClaseEnlace::Texto:
      return Texto::tr("Enlace a archivo de texto");
    case ClaseEnlace::Sonido:
      return Texto::tr("Enlace a archivo de sonido");
    case ClaseEnlace::Desconocido:
      break;
  }
  return {};
}

QString ReferenciaRelativa(const QString& carpeta, const QString& elegido) {
  const QString d = QDir::toNativeSeparators(carpeta);
  const QString prefijo = d.endsWith(QDir::separator()) ? d : d + QDir::separator();
  if (!elegido.startsWith(prefijo, Qt::CaseInsensitive)) return elegido;
  QString resto = elegido.mid(prefijo.size());
  if (elegido.startsWith(prefijo, Qt::CaseSensitive)) return resto;
  // Here two folders whose names differ only in letter case are two folders: the
  // shorter reference is kept only when it leads to the very file picked.
  const QFileInfo relativo(QDir(d).filePath(resto));
  const QFileInfo completo(elegido);
  if (relativo.exists() && relativo.canonicalFilePath() == completo.canonicalFilePath()) return resto;
  return elegido;
}

void VentanaPrincipal::alDobleClicMarcador(int indice) {
  if (examen.enCurso()) return;
  try {
    marcadores[indice].setPicture(bolaRoja);
    listaPuntos.setListIndex(indice);
    const QString nombre = dibujo.puntos[indice].nombre;
    if (!nombre.startsWith(QLatin1Char('*'))) {
      cajaNombre.setText(nombre);
      muestraTextoDelPunto(nombre);
    } else {
      sigueEnlace(nombre);
    }
  } catch (const std::exception&) {
    // A failure here ends the double-click without a word.
  }
}

void VentanaPrincipal::alDobleClicNombre() {
  cajaNombre.setText(QStringLiteral("*"));
  const QString referencia = eligeArchivoEnlace();
  if (!referencia.isEmpty()) cajaNombre.setText(QLatin1Char('*') + referencia);
  cajaNombre.setFocus();
  cajaNombre.setSelection(static_cast<int>(cajaNombre.text().size()), 0);
}

void VentanaPrincipal::sigueEnlace(const QString& enlace) {
  try {
    const QString final = enlace.right(4).toUpper();
    if (final != QLatin1String(".TXT") && final != QLatin1String(".WAV") && dibujo.hayCambios) {
      if (preguntaSiSeguir(Texto::tr("Hay cambios sin salvar ¿Realizar el enlace de todos modos?")) == tk::ResultCancel)
        return;
      // A picture gives the points up only once it has replaced them.
      if (ClaseDeEnlace(enlace) != ClaseEnlace::Grafico) dibujo.hayCambios = false;
    }
    const QString referencia = enlace.mid(1);
    switch (ClaseDeEnlace(enlace)) {
      case ClaseEnlace::Grafico:
        cartel.setCaption(QString());
        if (cargaImagen(referencia)) dibujo.hayCambios = false;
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

void VentanaPrincipal::reproduceSonido(const QString& archivoSonido) {
  try {
    tk::services().playSound(archivoSonido);
  } catch (const std::exception&) {
    // The sound could not even be started (no thread to play it on, say).
    tk::MsgBox(Texto::tr("Error tratando de reproducira archivo de sonido"), tk::Buttons::Ok, tk::Icon::Exclamation,
               Texto::tr("Error"));
  }
}

QString VentanaPrincipal::eligeArchivoEnlace() {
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

}  // namespace brisoll
