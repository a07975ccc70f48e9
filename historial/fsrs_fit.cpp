// SPDX-License-Identifier: GPL-3.0-or-later
#include "historial/fsrs_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>

namespace historial {

namespace {

// This has the same value as EstabilidadMinima, so fitted stabilities obey the schedule's floor.
constexpr double SMin = 0.001;
// This caps only the four initial stabilities. Later stabilities may reach SMax.
constexpr double SInicialMax = 100.0;
constexpr double SMax = IntervaloMaximo;
// Predictions kept off 0 and 1, so that one surprise cannot cost without bound.
constexpr double PrediccionMinima = 1e-4;

// The weights the answers inform: the initial stabilities of Again and Good, the
// difficulty, the growth after a recall, the stability after a lapse, the decay.
constexpr std::array<int, 14> Libres = {0, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 20};
// There are 14 derivatives carried. The other 7 weights are held fixed during a fit.
constexpr int N = static_cast<int>(Libres.size());

// A number with its derivatives along the free weights: the model's few
// operations carry them forward, which over a day-by-day replay costs less than
// keeping every step for a backward pass.
struct Dual {
  double v = 0;
  // d[j] is the derivative with respect to w[Libres[j]], not w[j].
  std::array<double, N> d{};

  Dual() = default;
  // A plain number converts to a Dual with all-zero derivatives, so it behaves as a constant.
  Dual(double valor) : v(valor) {}  // NOLINT(google-explicit-constructor): constants mix with duals
};

Dual operator+(Dual a, const Dual& b) {
  a.v += b.v;
  for (int i = 0; i < N; ++i) a.d[i] += b.d[i];
  return a;
}
Dual operator-(Dual a, const Dual& b) {
  a.v -= b.v;
  for (int i = 0; i < N; ++i) a.d[i] -= b.d[i];
  return a;
}
Dual operator-(Dual a) {
  a.v = -a.v;
  for (double& x : a.d) x = -x;
  return a;
}
// Product rule.
Dual operator*(const Dual& a, const Dual& b) {
  Dual r(a.v * b.v);
  for (int i = 0; i < N; ++i) r.d[i] = a.d[i] * b.v + a.v * b.d[i];
  return r;
}
// Quotient rule.
Dual operator/(const Dual& a, const Dual& b) {
  Dual r(a.v / b.v);
  const double inv = 1.0 / (b.v * b.v);
  for (int i = 0; i < N; ++i) r.d[i] = (a.d[i] * b.v - a.v * b.d[i]) * inv;
  return r;
}
// The derivative of f at a.v is `f1`.
Dual aplica(const Dual& a, double valor, double f1) {
  Dual r(valor);
  for (int i = 0; i < N; ++i) r.d[i] = f1 * a.d[i];
  return r;
}

double expo(double x) { return std::exp(x); }
Dual expo(const Dual& a) {
  const double e = std::exp(a.v);
  return aplica(a, e, e);
}
double loga(double x) { return std::log(x); }
Dual loga(const Dual& a) { return aplica(a, std::log(a.v), 1.0 / a.v); }
double potencia(double a, double b) { return std::pow(a, b); }
// d(a^b) = a^b·(b'·ln a + b·a'/a). The log of the base is taken, so the formula assumes a positive
// base; here the base is 0.9, a stability of at least SMin, a difficulty of at least 1, or s + 1.
Dual potencia(const Dual& a, const Dual& b) {
  const double valor = std::pow(a.v, b.v);
  Dual r(valor);
  const double la = std::log(a.v);
  for (int i = 0; i < N; ++i) r.d[i] = valor * (b.d[i] * la + b.v * a.d[i] / a.v);
  return r;
}
// These overloads let the templates compare plain numbers and duals alike.
double valor(double x) { return x; }
double valor(const Dual& x) { return x.v; }
// At a bound the weight no longer moves the result, as in the reference.
template <typename T>
T acota(const T& x, double bajo, double alto) {
  // Returning a fresh T(bound) drops every derivative, so a clamped value has no gradient.
  if (valor(x) < bajo) return T(bajo);
  if (valor(x) > alto) return T(alto);
  return x;
}
template <typename T>
T minimo(const T& a, const T& b) {
  // The whole chosen operand is returned, derivatives included. Ties go to the first operand.
  return valor(a) <= valor(b) ? a : b;
}
template <typename T>
T maximo(const T& a, const T& b) {
  return valor(a) >= valor(b) ? a : b;
}

// The model's steps over any kind of number, the same formulas as the schedule's.
template <typename T>
struct Modelo {
  std::array<T, 21> w;
  T decaimiento;
  T factor;

  // decaimiento is declared before factor, so it is initialised first; factor's initialiser
  // depends on that declaration order.
  explicit Modelo(const std::array<T, 21>& pesos)
      : w(pesos), decaimiento(-pesos[20]), factor(potencia(T(0.9), T(1.0) / decaimiento) - T(1.0)) {}

  // Unlike recuperabilidadCon, there is no floor here. Every caller passes s only after it has
  // gone through acota with SMin.
  T recuerdo(double dias, const T& s) const { return potencia(T(1.0) + factor * T(dias) / s, decaimiento); }
  T dificultadInicial(double nota) const { return acota(w[4] - expo(w[5] * T(nota - 1.0)) + T(1.0), 1.0, 10.0); }
  T siguienteDificultad(const T& d, double nota) const {
    const T cambio = -w[6] * T(nota - 3.0);
    const T amortiguada = d + cambio * (T(10.0) - d) / T(9.0);
    const T facil = w[4] - expo(w[5] * T(3.0)) + T(1.0);
    return acota(w[7] * facil + (T(1.0) - w[7]) * amortiguada, 1.0, 10.0);
  }
  T trasAcierto(const T& d, const T& s, const T& r, double nota) const {
    T aumento = expo(w[8]) * (T(11.0) - d) * potencia(s, -w[9]) * (expo((T(1.0) - r) * w[10]) - T(1.0));
    // Grades 2 and 4 never occur in sequences built by secuenciasDe, which uses only 1 and 3.
    if (nota == 2.0) aumento = aumento * w[15];
    if (nota == 4.0) aumento = aumento * w[16];
    return acota(s * (T(1.0) + aumento), SMin, SMax);
  }
  T trasFallo(const T& d, const T& s, const T& r) const {
    const T largo = w[11] * potencia(d, -w[12]) * (potencia(s + T(1.0), w[13]) - T(1.0)) * expo((T(1.0) - r) * w[14]);
    const T corto = s / expo(w[17] * w[18]);
    return acota(minimo(largo, corto), SMin, SMax);
  }
  T mismoDia(const T& s, double nota) const {
    T aumento = expo(w[17] * (T(nota - 3.0) + w[18])) * potencia(s, -w[19]);
    if (nota >= 3.0) aumento = maximo(aumento, T(1.0));
    return acota(s * aumento, SMin, SMax);
  }
};

// The cross-entropy of one prediction.
template <typename T>
T entropia(const T& r, bool acierto) {
  // A confident miss is capped. At r = 1, a right answer costs -ln(0.9999) ≈ 1e-4, and a wrong one
  // costs -ln(1e-4) ≈ 9.21.
  const T p = acota(r, PrediccionMinima, 1.0 - PrediccionMinima);
  return acierto ? -loga(p) : -loga(T(1.0) - p);
}

// Replays the items in [desde, hasta) of `orden` and adds the cross-entropy of every case.
template <typename T>
T replay(const std::vector<Secuencia>& secuencias, const std::vector<std::size_t>& orden, std::size_t desde,
         std::size_t hasta, const Modelo<T>& m, int* casos = nullptr) {
  T suma(0.0);
  int cuenta = 0;
  for (std::size_t k = desde; k < hasta; ++k) {
    const Secuencia& sec = secuencias[orden[k]];
    if (sec.empty()) continue;
    // The first answer sets the starting state and is never scored. Same-day answers are not
    // scored either; they only change stability.
    const double primera = sec.front().nota;
    T s = acota(m.w[static_cast<int>(primera) - 1], SMin, SMax);
    T d = m.dificultadInicial(primera);
    for (std::size_t i = 1; i < sec.size(); ++i) {
      const double nota = sec[i].nota;
      if (sec[i].dias <= 0) {
        s = m.mismoDia(s, nota);
      } else {
        // The case is scored with the stability held before the answer, and only then is stability
        // updated.
        const T r = m.recuerdo(sec[i].dias, s);
        suma = suma + entropia(r, sec[i].acierto());
        ++cuenta;
        s = sec[i].acierto() ? m.trasAcierto(d, s, r, nota) : m.trasFallo(d, s, r);
      }
      // As in the schedule, difficulty follows every answer after the first.
      d = m.siguienteDificultad(d, nota);
    }
  }
  if (casos) *casos = cuenta;
  return suma;
}

std::vector<std::size_t> enOrden(std::size_t n) {
  std::vector<std::size_t> orden(n);
  std::iota(orden.begin(), orden.end(), std::size_t{0});
  return orden;
}

// Only the free weights get a unit derivative. The rest stay constants, so their gradient entries
// are zero.
std::array<Dual, 21> conDerivadas(const std::array<double, 21>& pesos) {
  std::array<Dual, 21> d;
  for (int i = 0; i < 21; ++i) d[i] = Dual(pesos[i]);
  for (int j = 0; j < N; ++j) d[Libres[j]].d[j] = 1.0;
  return d;
}

// The reference's optimizer settings.
constexpr int Epocas = 5;
constexpr int CasosPorTanda = 512;
constexpr double Aprendizaje = 4e-2;
constexpr double Beta1 = 0.9, Beta2 = 0.999, EpsilonAdam = 1e-8;
constexpr unsigned Semilla = 2023;

}  // namespace

// NaN would survive std::clamp, so it is first replaced by the default. deTexto refuses any weight
// that this clamping would change.
std::array<double, 21> recortaPesos(std::array<double, 21> w) {
  // One relearning step at most: the same-day weights' ceiling is the widest.
  static constexpr std::array<std::pair<double, double>, 21> Limites = {{
      {SMin, SInicialMax}, {SMin, SInicialMax}, {SMin, SInicialMax}, {SMin, SInicialMax}, {1.0, 10.0},  {0.001, 4.0},
      {0.001, 4.0},        {0.001, 0.75},       {0.0, 4.5},          {0.0, 0.8},          {0.001, 3.5}, {0.001, 5.0},
      {0.001, 0.25},       {0.001, 0.9},        {0.0, 4.0},          {0.0, 1.0},          {1.0, 6.0},   {0.0, 2.0},
      {0.0, 2.0},          {0.0, 0.8},          {0.1, 0.8},
  }};
  for (int i = 0; i < 21; ++i) {
    if (std::isnan(w[i])) w[i] = ParametrosFsrs::PorDefecto[i];
    w[i] = std::clamp(w[i], Limites[i].first, Limites[i].second);
  }
  return w;
}

// Each group is (days, share recalled, count), and its cross-entropy is weighted by the count. The
// |s - default|/16 term draws s toward the default stability.
double perdidaInicial(const std::vector<GrupoInicial>& grupos, double s, double porDefecto) {
  // The initial stabilities are fitted under the starting decay, as the reference does.
  const Modelo<double> m(ParametrosFsrs::PorDefecto);
  double suma = 0;
  for (const GrupoInicial& g : grupos) {
    const double p = m.recuerdo(g.dias, s);
    suma -= (g.recuerdo * std::log(p) + (1.0 - g.recuerdo) * std::log(1.0 - p)) * g.cuantos;
  }
  return suma + std::abs(s - porDefecto) / 16.0;
}

double estabilidadInicialOptima(const std::vector<GrupoInicial>& grupos, double recuerdoMedio, double porDefecto) {
  std::vector<GrupoInicial> suavizados = grupos;
  // Adds one pseudo-answer at the mean recall rate. A single answer with recall 0 and a mean of
  // 0.9 becomes (0 + 0.9)/2 = 0.45.
  for (GrupoInicial& g : suavizados) g.recuerdo = (g.recuerdo * g.cuantos + recuerdoMedio) / (g.cuantos + 1.0);
  // The cost has one minimum in s: thirds close in on it.
  double bajo = SMin, alto = SInicialMax, optima = porDefecto;
  // Each round keeps two thirds of the range. The search stops at 1000 rounds or once the range is
  // narrower than the double epsilon.
  for (int vuelta = 0; vuelta < 1000 && alto - bajo > std::numeric_limits<double>::epsilon(); ++vuelta) {
    const double m1 = bajo + (alto - bajo) / 3.0;
    const double m2 = alto - (alto - bajo) / 3.0;
    if (perdidaInicial(suavizados, m1, porDefecto) < perdidaInicial(suavizados, m2, porDefecto))
      alto = m2;
    else
      bajo = m1;
    optima = (alto + bajo) / 2.0;
  }
  return optima;
}

std::optional<std::array<double, 4>> completaIniciales(QMap<int, double> e, const QMap<int, int>& cuantos) {
  // Grades with no count are dropped, and an empty map gives nothing.
  for (auto it = e.begin(); it != e.end();) it = cuantos.contains(it.key()) ? std::next(it) : e.erase(it);
  if (e.isEmpty()) return std::nullopt;
  // A harder first grade never leaves more stability than an easier one: the
  // grade resting on fewer answers gives way.
  for (const auto& [menor, mayor] : {std::pair{1, 2}, {2, 3}, {3, 4}, {1, 3}, {2, 4}, {1, 4}}) {
    if (!e.contains(menor) || !e.contains(mayor) || e[menor] <= e[mayor]) continue;
    // On equal counts, the harder grade is raised to the easier grade's value.
    if (cuantos[menor] > cuantos[mayor])
      e[mayor] = e[menor];
    else
      e[menor] = e[mayor];
  }
  // Missing grades are put on the geometric line the reference fitted across
  // many learners' initial stabilities.
  constexpr double a = 0.41, b = 0.54;
  // Indexed by grade 1..4; r[0] is unused. value() gives 0 for absent grades, so those entries are
  // reset to empty.
  std::array<std::optional<double>, 5> r{std::nullopt, e.value(1), e.value(2), e.value(3), e.value(4)};
  for (int g = 1; g <= 4; ++g)
    if (!e.contains(g)) r[g].reset();
  const auto p = [](double x, double y) { return std::pow(x, y); };
  std::array<double, 4> s{};
  if (e.size() == 1) {
    const int g = e.firstKey();
    // For example, only Bien at 4.6 gives a scale of 4.6 / 2.3065 ≈ 1.994, and all four defaults
    // are multiplied by it.
    const double escala = e[g] / ParametrosFsrs::PorDefecto[g - 1];
    for (int i = 0; i < 4; ++i) s[i] = ParametrosFsrs::PorDefecto[i] * escala;
    std::sort(s.begin(), s.end());
  } else {
    // With two grades known, each branch first derives a grade adjacent to a known one, then the
    // last. Every relation is a weighted geometric mean, such as r2 = r1^a · r3^(1-a).
    if (e.size() == 2) {
      if (!r[1] && !r[2]) {
        r[2] = p(*r[3], 1.0 / (1.0 - b)) * p(*r[4], 1.0 - 1.0 / (1.0 - b));
        r[1] = p(*r[2], 1.0 / a) * p(*r[3], 1.0 - 1.0 / a);
      } else if (!r[1] && !r[3]) {
        r[3] = p(*r[2], 1.0 - b) * p(*r[4], b);
        r[1] = p(*r[2], 1.0 / a) * p(*r[3], 1.0 - 1.0 / a);
      } else if (!r[1] && !r[4]) {
        r[4] = p(*r[2], 1.0 - 1.0 / b) * p(*r[3], 1.0 / b);
        r[1] = p(*r[2], 1.0 / a) * p(*r[3], 1.0 - 1.0 / a);
      } else if (!r[2] && !r[3]) {
        const double k = a + b - a * b;
        r[2] = p(*r[1], a / k) * p(*r[4], 1.0 - a / k);
        r[3] = p(*r[1], 1.0 - b / k) * p(*r[4], b / k);
      } else if (!r[2] && !r[4]) {
        r[2] = p(*r[1], a) * p(*r[3], 1.0 - a);
        r[4] = p(*r[2], 1.0 - 1.0 / b) * p(*r[3], 1.0 / b);
      } else if (!r[3] && !r[4]) {
        r[3] = p(*r[1], 1.0 - 1.0 / (1.0 - a)) * p(*r[2], 1.0 / (1.0 - a));
        r[4] = p(*r[2], 1.0 - 1.0 / b) * p(*r[3], 1.0 / b);
      }
    } else if (e.size() == 3) {
      if (!r[1])
        r[1] = p(*r[2], 1.0 / a) * p(*r[3], 1.0 - 1.0 / a);
      else if (!r[2])
        r[2] = p(*r[1], a) * p(*r[3], 1.0 - a);
      else if (!r[3])
        r[3] = p(*r[2], 1.0 - b) * p(*r[4], b);
      else if (!r[4])
        r[4] = p(*r[2], 1.0 - 1.0 / b) * p(*r[3], 1.0 / b);
    }
    // With all four grades known, no branch fires and the estimates pass through unchanged.
    for (int i = 0; i < 4; ++i) s[i] = r[i + 1].value_or(ParametrosFsrs::PorDefecto[i]);
  }
  for (double& x : s) x = std::clamp(x, SMin, SInicialMax);
  return s;
}

std::vector<Secuencia> secuenciasDe(const Historias& historias) {
  QList<Elemento> claves = historias.keys();
  // Sorting the keys fixes the order of the sequences whatever the container's order. The seeded
  // shuffle in optimizaPesos then gives the same fit for the same history.
  std::sort(claves.begin(), claves.end(), [](const Elemento& a, const Elemento& b) {
    if (a.programa != b.programa) return a.programa < b.programa;
    if (a.ruta != b.ruta) return a.ruta < b.ruta;
    if (a.pregunta != b.pregunta) return a.pregunta < b.pregunta;
    return a.modo < b.modo;
  });
  std::vector<Secuencia> secuencias;
  secuencias.reserve(static_cast<std::size_t>(claves.size()));
  for (const Elemento& clave : claves) {
    const QList<Contestacion>& lista = historias[clave];
    if (lista.isEmpty()) continue;
    Secuencia sec;
    sec.reserve(static_cast<std::size_t>(lista.size()));
    QDate ultimo;
    for (const Contestacion& c : lista) {
      const QDate dia = c.fecha.date();
      // As the schedule replays: a clock put back counts as the same day.
      const qint64 dias = ultimo.isValid() ? std::max<qint64>(0, ultimo.daysTo(dia)) : 0;
      // As with Memoria::ultimoDia, the reference day only moves forward on a later day. Same-day
      // answers get dias = 0, and so does the first answer.
      if (!ultimo.isValid() || dias > 0) ultimo = dia;
      // Day gaps are capped at IntervaloMaximo. A right answer gets grade 3 and a wrong one grade
      // 1.
      sec.push_back({static_cast<int>(std::min<qint64>(dias, IntervaloMaximo)), c.acierto ? 3 : 1});
    }
    secuencias.push_back(std::move(sec));
  }
  return secuencias;
}

int casosDeAjuste(const std::vector<Secuencia>& secuencias) {
  int casos = 0;
  for (const Secuencia& sec : secuencias)
    for (std::size_t i = 1; i < sec.size(); ++i)
      if (sec[i].dias > 0) ++casos;
  return casos;
}

double perdidaTotal(const std::vector<Secuencia>& secuencias, const ParametrosFsrs& p) {
  return replay(secuencias, enOrden(secuencias.size()), 0, secuencias.size(), Modelo<double>(p.w));
}

std::array<double, 21> gradiente(const std::vector<Secuencia>& secuencias, const ParametrosFsrs& p) {
  const Dual suma =
      replay(secuencias, enOrden(secuencias.size()), 0, secuencias.size(), Modelo<Dual>(conDerivadas(p.w)));
  std::array<double, 21> g{};
  for (int j = 0; j < N; ++j) g[Libres[j]] = suma.d[j];
  return g;
}

// Each weight's squared distance from the starting weights is divided by the square of its own
// entry in DesviacionDePesos.
double penalizacionDePesos(const std::array<double, 21>& w, const std::array<double, 21>& inicio) {
  double suma = 0;
  for (int i = 0; i < 21; ++i)
    suma += (w[i] - inicio[i]) * (w[i] - inicio[i]) / (DesviacionDePesos[i] * DesviacionDePesos[i]);
  return suma;
}

double perdidaMedia(const std::vector<Secuencia>& secuencias, const ParametrosFsrs& p) {
  int casos = 0;
  const double suma = replay(secuencias, enOrden(secuencias.size()), 0, secuencias.size(), Modelo<double>(p.w), &casos);
  // With no cases the mean is 0.
  return casos == 0 ? 0.0 : suma / casos;
}

std::optional<ParametrosFsrs> ajustaIniciales(const std::vector<Secuencia>& secuencias, const ParametrosFsrs& partida) {
  // Each item's first answer on a later day, by its first grade and interval.
  QMap<int, QMap<int, std::pair<double, double>>> porNota;  // grade -> days -> (right, all)
  double aciertos = 0, casos = 0;
  for (const Secuencia& sec : secuencias) {
    bool primero = true;
    int dias = 0;
    for (std::size_t i = 1; i < sec.size(); ++i) {
      // Only the first later-day answer of each item is grouped. Every same-day answer before it
      // adds 0, so `dias` is that answer's own gap.
      dias += sec[i].dias;
      if (sec[i].dias <= 0) continue;
      aciertos += sec[i].acierto() ? 1.0 : 0.0;
      casos += 1.0;
      if (!primero) continue;
      primero = false;
      // The grouping is first grade → days → (right, all), recorded for the first scored answer
      // only. Every scored answer also counts toward the mean recall rate.
      auto& grupo = porNota[sec.front().nota][dias];
      grupo.first += sec[i].acierto() ? 1.0 : 0.0;
      grupo.second += 1.0;
    }
  }
  // A non-empty map implies at least one case, so recuerdoMedio never divides by zero.
  if (porNota.isEmpty()) return std::nullopt;
  const double recuerdoMedio = aciertos / casos;
  QMap<int, double> estabilidades;
  QMap<int, int> cuantos;
  for (auto it = porNota.cbegin(); it != porNota.cend(); ++it) {
    std::vector<GrupoInicial> grupos;
    int total = 0;
    for (auto g = it->cbegin(); g != it->cend(); ++g) {
      grupos.push_back({static_cast<double>(g.key()), g->first / g->second, g->second});
      total += static_cast<int>(g->second);
    }
    estabilidades[it.key()] = estabilidadInicialOptima(grupos, recuerdoMedio, ParametrosFsrs::PorDefecto[it.key() - 1]);
    cuantos[it.key()] = total;
  }
  const std::optional<std::array<double, 4>> s = completaIniciales(estabilidades, cuantos);
  if (!s) return std::nullopt;
  ParametrosFsrs p = partida;
  // Only w[0..3] come from the fit; the other weights are kept from `partida`.
  std::copy(s->begin(), s->end(), p.w.begin());
  return p;
}

ParametrosFsrs optimizaPesos(const std::vector<Secuencia>& secuencias, const ParametrosFsrs& inicio) {
  const int total = casosDeAjuste(secuencias);
  if (total == 0) return inicio;
  std::array<double, 21> w = inicio.w;
  std::array<double, N> m1{}, m2{};
  const auto objetivo = [&](const std::array<double, 21>& pesos) {
    return (perdidaTotal(secuencias, ParametrosFsrs{pesos}) + penalizacionDePesos(pesos, inicio.w)) / total;
  };

  // The items in tandas of about `CasosPorTanda` cases, drawn afresh each time round.
  std::mt19937 azar(Semilla);
  std::vector<std::size_t> orden = enOrden(secuencias.size());
  // This is an estimate used for the annealing schedule. For example, 1200 cases give (2 + 1)·5 =
  // 15 steps.
  const int pasosTotales = (total / CasosPorTanda + 1) * Epocas;
  int paso = 0;
  double mejor = objetivo(w);
  std::array<double, 21> mejores = w;
  for (int epoca = 0; epoca < Epocas; ++epoca) {
    std::shuffle(orden.begin(), orden.end(), azar);
    std::size_t desde = 0;
    while (desde < orden.size()) {
      std::size_t hasta = desde;
      int casosTanda = 0;
      // Items are added until the batch reaches at least 512 cases, so the last item may carry it
      // past that.
      while (hasta < orden.size() && casosTanda < CasosPorTanda) {
        const Secuencia& sec = secuencias[orden[hasta]];
        for (std::size_t i = 1; i < sec.size(); ++i) casosTanda += sec[i].dias > 0 ? 1 : 0;
        ++hasta;
      }
      const Dual perdida = replay(secuencias, orden, desde, hasta, Modelo<Dual>(conDerivadas(w)));
      desde = hasta;
      // An empty batch takes no step and does not advance `paso`.
      if (casosTanda == 0) continue;
      // Cosine annealing of the step over all the steps, as the reference does.
      const double ritmo = 0.5 * Aprendizaje * (1.0 + std::cos(M_PI * paso / pasosTotales));
      ++paso;
      // The penalty's gradient is scaled by the batch's share of the cases, so over one epoch it
      // counts once against the whole loss, as in `objetivo`.
      const double parte = static_cast<double>(casosTanda) / total;
      for (int j = 0; j < N; ++j) {
        const int i = Libres[j];
        const double g =
            perdida.d[j] + 2.0 * (w[i] - inicio.w[i]) / (DesviacionDePesos[i] * DesviacionDePesos[i]) * parte;
        // A non-finite gradient leaves that weight and its moments untouched for this step.
        if (!std::isfinite(g)) continue;
        m1[j] = Beta1 * m1[j] + (1.0 - Beta1) * g;
        m2[j] = Beta2 * m2[j] + (1.0 - Beta2) * g * g;
        // `paso` was already incremented, so the first correction divides by 1 - 0.9 = 0.1.
        const double c1 = m1[j] / (1.0 - std::pow(Beta1, paso));
        const double c2 = m2[j] / (1.0 - std::pow(Beta2, paso));
        w[i] -= ritmo * c1 / (std::sqrt(c2) + EpsilonAdam);
      }
      w = recortaPesos(w);
    }
    // The best weights at the end of a time round are kept, as in the reference.
    const double ahora = objetivo(w);
    // If no epoch beats the starting objective, the starting weights are returned.
    if (ahora < mejor) {
      mejor = ahora;
      mejores = w;
    }
  }
  return ParametrosFsrs{mejores};
}

Ajuste ajustaPesos(const std::vector<Secuencia>& secuencias) {
  Ajuste ajuste;
  ajuste.casos = casosDeAjuste(secuencias);
  // This loss is measured with the parameters Ajuste starts with. Every early return keeps the
  // loss and the level unchanged.
  ajuste.perdidaDePartida = perdidaMedia(secuencias, ajuste.parametros);
  ajuste.perdida = ajuste.perdidaDePartida;
  if (ajuste.casos < CasosParaIniciales) return ajuste;
  const std::optional<ParametrosFsrs> iniciales = ajustaIniciales(secuencias);
  if (!iniciales) return ajuste;
  ParametrosFsrs propuestos = *iniciales;
  NivelDeAjuste nivel = NivelDeAjuste::Iniciales;
  if (ajuste.casos >= CasosParaTodos) {
    propuestos = optimizaPesos(secuencias, *iniciales);
    nivel = NivelDeAjuste::Todos;
  }
  const double perdida = perdidaMedia(secuencias, propuestos);
  // The proposal is kept only on a strictly lower mean loss. A NaN loss fails this test.
  if (!(perdida < ajuste.perdidaDePartida)) return ajuste;
  ajuste.nivel = nivel;
  ajuste.parametros = propuestos;
  ajuste.perdida = perdida;
  return ajuste;
}

Ajuste ajustaPesos(const Historias& historias) { return ajustaPesos(secuenciasDe(historias)); }

bool tocaAjustar(int casos, int casosDelUltimo) {
  if (casos < CasosParaIniciales) return false;
  if (casosDelUltimo <= 0) return true;
  // Crossing CasosParaTodos triggers a new fit even if the cases have not doubled. Otherwise a fit
  // at 150 cases is redone at 300.
  if (casosDelUltimo < CasosParaTodos && casos >= CasosParaTodos) return true;
  return casos >= 2 * casosDelUltimo;
}

}  // namespace historial
