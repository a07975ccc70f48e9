#include "brisoll/shell/main_window.h"
#include "comun/points_file.h"
#include "toolkit/services.h"

#include <QFile>
#include <QSaveFile>

namespace brisoll {

namespace {
void ErrorEscritura() {
  tk::MsgBox(QStringLiteral("No se ha podido escribir el archivo en el disco"), tk::Buttons::Ok, tk::Icon::Exclamation,
             QStringLiteral("Error"));
}
}  // namespace

void VentanaPrincipal::alPulsarGrabarPuntos() {
  if (imagenActual.isEmpty()) {
    hayCambios = false;
    return;
  }
  const QString nombre = NombreArchivoPuntos(imagenActual);
  if (ultimoPunto == -1) {
    // Creating the file first makes the removal fail only where writing would.
    QFile archivo(nombre);
    if (!archivo.open(QIODevice::WriteOnly)) return ErrorEscritura();
    archivo.close();
    if (!archivo.remove()) return ErrorEscritura();
    hayCambios = false;
    return;
  }
  QByteArray datos;
  for (int i = 0; i <= ultimoPunto; ++i) datos += RegistroDePunto(puntos[i].nombre, puntos[i].x, puntos[i].y);
  // The old file stays whole until the new one is completely written.
  QSaveFile archivo(nombre);
  // Unbuffered, because a buffered save file misses a write that fails while
  // flushing (a full disk) and commits a truncated file.
  if (!archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || archivo.write(datos) != datos.size() ||
      !archivo.commit())
    return ErrorEscritura();
  hayCambios = false;
}

}  // namespace brisoll
