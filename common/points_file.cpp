#include "common/points_file.h"

#include "common/windows1252.h"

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
bool esFinDeLinea(char c) { return c == '\r' || c == '\n'; }

// Moves past a line end: CR LF, a lone CR or a lone LF.
void saltaFinDeLinea(QByteArrayView d, qsizetype& pos) {
  if (pos < d.size() && d[pos] == '\r') ++pos;
  if (pos < d.size() && d[pos] == '\n') ++pos;
}

bool soloBlancos(QByteArrayView d, qsizetype pos) {
  for (; pos < d.size(); ++pos)
    if (!esEspacio(d[pos]) && !esFinDeLinea(d[pos])) return false;
  return true;
}

// Moves to the comma or line end that closes a field, or to the end of the data.
void hastaElSeparador(QByteArrayView d, qsizetype& pos) {
  while (pos < d.size() && d[pos] != ',' && !esFinDeLinea(d[pos])) ++pos;
}

// Moves past the comma or the line end at pos.
void trasElSeparador(QByteArrayView d, qsizetype& pos) {
  if (pos >= d.size()) return;
  if (d[pos] == ',')
    ++pos;
  else
    saltaFinDeLinea(d, pos);
}

// One field; false when the data ends before it or inside its quotes.
bool leeCampo(QByteArrayView d, qsizetype& pos, QByteArray& campo) {
  while (pos < d.size() && esEspacio(d[pos])) ++pos;
  if (pos >= d.size()) return false;
  if (d[pos] == '"') {
    const qsizetype cierre = d.indexOf('"', pos + 1);
    if (cierre < 0) return false;
    campo = d.sliced(pos + 1, cierre - pos - 1).toByteArray();
    pos = cierre + 1;
    // Whatever lies between the closing quote and the separator is dropped.
    hastaElSeparador(d, pos);
    trasElSeparador(d, pos);
    return true;
  }
  const qsizetype inicio = pos;
  hastaElSeparador(d, pos);
  campo = d.sliced(inicio, pos - inicio).toByteArray().trimmed();
  trasElSeparador(d, pos);
  return true;
}

// A plain decimal number, optionally signed, with an optional exponent; an empty
// field reads as 0.
bool leeNumero(const QByteArray& campo, double& valor) {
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
  const char* inicio = campo.constData();
  const char* fin = inicio + campo.size();
  if (*inicio == '+' && fin - inicio > 1 && inicio[1] != '-') ++inicio;
  const auto leido = std::from_chars(inicio, fin, valor);
  return leido.ec == std::errc() && leido.ptr == fin && std::isfinite(valor);
}

}  // namespace

LecturaPuntos LeeRegistroPuntos(QByteArrayView datos, qsizetype& pos, RegistroPuntos& registro) {
  if (soloBlancos(datos, pos)) return LecturaPuntos::Fin;
  qsizetype p = pos;
  QByteArray nombre, campoX, campoY;
  double x = 0, y = 0;
  if (!leeCampo(datos, p, nombre) || !leeCampo(datos, p, campoX) || !leeCampo(datos, p, campoY))
    return LecturaPuntos::Danado;
  if (nombre.size() > LargoMaximoNombre) return LecturaPuntos::Danado;
  if (!leeNumero(campoX, x) || !leeNumero(campoY, y)) return LecturaPuntos::Danado;
  if (std::fabs(x) > std::numeric_limits<float>::max()) return LecturaPuntos::Danado;
  y = std::nearbyint(y);
  if (y < std::numeric_limits<int32_t>::min() || y > std::numeric_limits<int32_t>::max()) return LecturaPuntos::Danado;
  registro.nombre = desdeWindows1252(nombre);
  registro.x = static_cast<float>(x);
  registro.y = static_cast<int32_t>(y);
  pos = p;
  return LecturaPuntos::Leido;
}

}  // namespace comun
