// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/nombre_de_punto.h"

#include "brisoll/texto.h"
#include "comun/windows1252.h"
#include "toolkit/services.h"

namespace brisoll {

// The text is first composed to Unicode form C, so that a letter typed as a base letter plus a
// combining accent becomes the single precomposed letter that Windows-1252 can hold.
std::optional<QString> NombreQueCabeEnArchivo(const QString& escrito) {
  const QString compuesto = escrito.normalized(QString::NormalizationForm_C);
  if (comun::cabeEnWindows1252(compuesto)) return compuesto;
  const QString letras = comun::letrasFueraDeWindows1252(compuesto).join(QStringLiteral(", "));
  const QString parecido = comun::escrituraEnWindows1252(compuesto);
  const QString porQue =
      Texto::tr("El archivo de puntos no puede guardar estas letras de «%1»: %2.").arg(escrito, letras);
  // If the nearest spelling is empty or only blanks, there is nothing to offer, so the user is
  // only told to type the name again.
  if (parecido.trimmed().isEmpty()) {
    tk::MsgBox(porQue + QLatin1Char('\r') + Texto::tr("Escriba el nombre con otras letras."), tk::Buttons::Ok,
               tk::Icon::Exclamation, QStringLiteral("Brisoll"));
    return std::nullopt;
  }
  const int eleccion = tk::services().choose(
      {porQue + QLatin1Char('\r') + Texto::tr("La escritura más parecida que sí puede guardar es «%1».").arg(parecido),
       QStringLiteral("Brisoll"),
       {Texto::tr("Usar «%1»").arg(parecido), Texto::tr("Volver a escribirlo")}});
  // Only the first button, "Usar «…»" at index 0, takes the nearer spelling; any other index
  // returns nothing.
  if (eleccion != 0) return std::nullopt;
  return parecido;
}

QStringList NombresQueNoSeLeerian(const QStringList& nombres) {
  QStringList fuera;
  for (const QString& nombre : nombres)
    if (nombre.isEmpty() || !comun::cabeEnWindows1252(nombre)) fuera.append(nombre);
  return fuera;
}

// An empty list gives an empty string.
QString ListaDeNombres(const QStringList& nombres) {
  QStringList entreComillas;
  for (const QString& nombre : nombres) entreComillas.append(QStringLiteral("«%1»").arg(nombre));
  return entreComillas.join(QStringLiteral(", "));
}

}  // namespace brisoll
