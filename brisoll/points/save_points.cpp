#include "brisoll/points/points_file.h"
#include "brisoll/shell/form1.h"
#include "toolkit/services.h"

#include <QFile>
#include <QSaveFile>

namespace {
void ErrorEscritura() {
  tk::MsgBox(QStringLiteral("No se ha podido escribir el archivo en el disco"), tk::Buttons::Ok,
             tk::Icon::Exclamation, QStringLiteral("Error"));
}
}  // namespace

void Form1::Command2_Click() {
  if (GraficoActual.isEmpty()) {
    Cambios = 0;
    return;
  }
  const QString nombre = NombreArchivoPuntos(GraficoActual);
  if (UltimoPunto == -1) {
    // Creating the file first makes the removal fail only where writing would.
    QFile archivo(nombre);
    if (!archivo.open(QIODevice::WriteOnly)) return ErrorEscritura();
    archivo.close();
    if (!archivo.remove()) return ErrorEscritura();
    Cambios = 0;
    return;
  }
  QByteArray datos;
  for (int i = 0; i < MaxPuntos && !List1.list(i).isEmpty(); ++i) datos += RegistroDePunto(List1.list(i), PuntoX[i], PuntoY[i]);
  // The old file stays whole until the new one is completely written.
  QSaveFile archivo(nombre);
  // Unbuffered, because a buffered save file misses a write that fails while
  // flushing (a full disk) and commits a truncated file.
  if (!archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || archivo.write(datos) != datos.size() ||
      !archivo.commit())
    return ErrorEscritura();
  Cambios = 0;
}
