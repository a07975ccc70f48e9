// SPDX-License-Identifier: GPL-3.0-or-later
#include "comun/points_file.h"

#include "comun/fields.h"
#include "comun/windows1252.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace comun {

QString NombreArchivoPuntos(const QString& grafico) {
  return grafico.left(grafico.size() - 4) + QStringLiteral(".PTS");
}

QByteArray FormateaX(float x) {
  const double v = x;
  if (!std::isfinite(v)) return QByteArrayLiteral("0");
  if (v == std::trunc(v) && std::fabs(v) < 1e15) return QByteArray::number(static_cast<qint64>(v));
  const int enteros = static_cast<int>(std::floor(std::log10(std::fabs(v)))) + 1;
  const int decimales = std::max(0, 7 - enteros);
  // to_chars, unlike printf, ignores the locale: a Spanish one would write "100,4",
  // and the comma would split the field.
  char texto[64];
  const auto escrito = std::to_chars(texto, texto + sizeof texto, v, std::chars_format::fixed, decimales);
  QByteArray s(texto, escrito.ptr - texto);
  if (s.contains('.')) {
    while (s.endsWith('0')) s.chop(1);
    if (s.endsWith('.')) s.chop(1);
  }
  if (s.startsWith("0."))
    s.remove(0, 1);
  else if (s.startsWith("-0."))
    s.remove(1, 1);
  if (s.isEmpty() || s == "-") s = "0";
  return s;
}

QByteArray RegistroDePunto(const QString& nombre, float x, int32_t y) {
  QByteArray linea;
  linea += '"';
  linea += aWindows1252(nombre);
  linea += "\",";
  linea += FormateaX(x);
  linea += ',';
  linea += QByteArray::number(y);
  linea += "\r\n";
  return linea;
}

namespace {

bool esEspacio(char c) { return c == ' ' || c == '\t'; }
// What QByteArray::trimmed() has always cut from a name or number without quotes.
bool esBlanco(char c) { return esEspacio(c) || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
constexpr RellenoDeCampo RellenoPuntos{esEspacio, esBlanco};

bool soloBlancos(QByteArrayView d, qsizetype pos) {
  for (; pos < d.size(); ++pos)
    if (!esEspacio(d[pos]) && d[pos] != '\r' && d[pos] != '\n') return false;
  return true;
}

// A plain decimal number, optionally signed, with an optional exponent; an empty
// field reads as 0.
bool leeNumero(QByteArrayView campo, double& valor) {
  if (campo.isEmpty()) {
    valor = 0;
    return true;
  }
  if (campo.size() > 64) return false;
  for (char c : campo)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return false;
  // from_chars reads "." whatever the locale, where strtod would want a comma
  // under a Spanish one; it takes no plus sign.
  const char* inicio = campo.data();
  const char* fin = inicio + campo.size();
  if (*inicio == '+' && fin - inicio > 1 && inicio[1] != '-') ++inicio;
  const auto leido = std::from_chars(inicio, fin, valor);
  return leido.ec == std::errc() && leido.ptr == fin && std::isfinite(valor);
}

}  // namespace

LecturaPuntos LeeRegistroPuntos(QByteArrayView datos, qsizetype& pos, RegistroPuntos& registro) {
  if (soloBlancos(datos, pos)) return LecturaPuntos::Fin;
  qsizetype p = pos;
  const auto nombre = leeCampo(datos, p, RellenoPuntos);
  const auto campoX = nombre ? leeCampo(datos, p, RellenoPuntos) : std::nullopt;
  const auto campoY = campoX ? leeCampo(datos, p, RellenoPuntos) : std::nullopt;
  if (!campoY) return LecturaPuntos::Danado;
  double x = 0, y = 0;
  if (nombre->size() > LargoMaximoNombre) return LecturaPuntos::Danado;
  if (!leeNumero(*campoX, x) || !leeNumero(*campoY, y)) return LecturaPuntos::Danado;
  if (std::fabs(x) > std::numeric_limits<float>::max()) return LecturaPuntos::Danado;
  y = std::nearbyint(y);
  if (y < std::numeric_limits<int32_t>::min() || y > std::numeric_limits<int32_t>::max()) return LecturaPuntos::Danado;
  registro.nombre = desdeWindows1252(*nombre);
  registro.x = static_cast<float>(x);
  registro.y = static_cast<int32_t>(y);
  pos = p;
  return LecturaPuntos::Leido;
}

}  // namespace comun
