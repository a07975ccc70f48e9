// SPDX-License-Identifier: GPL-3.0-or-later
// The memory model of the program's review schedule (FSRS-6 with its published
// default weights), replayed from a pupil's answers kept in the browser. Written
// into each page's own script, where its marking line stands.

const W = [0.212, 1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001, 1.8722, 0.1666, 0.796, 1.4835, 0.0614,
  0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542];
const DIA = 86400000;
const RETENCION = 0.9;
const NUEVOS_POR_DIA = 20;
const ESTABILIDAD_MINIMA = 0.001;
const INTERVALO_MAXIMO = 36500;
const BIEN = 3;
const OTRA_VEZ = 1;
const DECAIMIENTO = -W[20];
const FACTOR = Math.pow(0.9, 1 / DECAIMIENTO) - 1;
const acota = (x, minimo, maximo) => Math.min(maximo, Math.max(minimo, x));
const acotaDificultad = (d) => acota(d, 1, 10);
const acotaEstabilidad = (s) => acota(s, ESTABILIDAD_MINIMA, INTERVALO_MAXIMO);

const recuperabilidad = (dias, s) =>
  Math.pow(1 + (FACTOR * Math.max(dias, 0)) / Math.max(s, ESTABILIDAD_MINIMA), DECAIMIENTO);
const diasDeIntervalo = (s) => {
  const dias = Math.round((Math.max(s, ESTABILIDAD_MINIMA) / FACTOR) * (Math.pow(RETENCION, 1 / DECAIMIENTO) - 1));
  return acota(dias, 1, INTERVALO_MAXIMO);
};

function siguienteDificultad(d, nota) {
  const amortiguada = d + (-W[6] * (nota - 3) * (10 - d)) / 9;
  const facil = W[4] - Math.exp(W[5] * 3) + 1;
  return acotaDificultad(W[7] * facil + (1 - W[7]) * amortiguada);
}

// The calendar day of a moment, where the pupil is.
const diaDe = (ms) => Math.floor((ms - new Date(ms).getTimezoneOffset() * 60000) / DIA);

// The memory after one more answer, as the program's replay leaves it.
function anade(m, dia, acierto) {
  const nota = acierto ? BIEN : OTRA_VEZ;
  if (m.respuestas === 0) {
    m = { respuestas: 0, estabilidad: acotaEstabilidad(W[nota - 1]),
      dificultad: acotaDificultad(W[4] - Math.exp(W[5] * (nota - 1)) + 1), primerDia: dia, ultimoDia: dia };
  } else {
    m = { ...m };
    const dias = Math.max(0, dia - m.ultimoDia);
    if (dias === 0) {
      let aumento = Math.exp(W[17] * (nota - 3 + W[18])) * Math.pow(m.estabilidad, -W[19]);
      if (acierto) aumento = Math.max(aumento, 1);
      m.estabilidad = acotaEstabilidad(m.estabilidad * aumento);
    } else {
      const r = recuperabilidad(dias, m.estabilidad);
      const d = m.dificultad;
      const s = m.estabilidad;
      m.estabilidad = acierto
        ? acotaEstabilidad(s * (1 + Math.exp(W[8]) * (11 - d) * Math.pow(s, -W[9]) * (Math.exp((1 - r) * W[10]) - 1)))
        : acotaEstabilidad(Math.min(W[11] * Math.pow(d, -W[12]) * (Math.pow(s + 1, W[13]) - 1) *
          Math.exp((1 - r) * W[14]), s / Math.exp(W[17] * W[18])));
      m.ultimoDia = dia;
    }
    m.dificultad = siguienteDificultad(m.dificultad, nota);
  }
  m.respuestas += 1;
  m.ultimaFallada = !acierto;
  return m;
}

const MEMORIA_NUEVA = { respuestas: 0 };
// `contestaciones` are [day, right] pairs, oldest first.
const repite = (contestaciones) => contestaciones.reduce((m, [dia, acierto]) => anade(m, dia, acierto), MEMORIA_NUEVA);
// A missed item is due again the day it was missed, until it is answered right.
const vence = (m) => (m.ultimaFallada ? m.ultimoDia : m.ultimoDia + diasDeIntervalo(m.estabilidad));
const recuerdoEl = (m, dia) => (m.respuestas === 0 ? 0 : recuperabilidad(Math.max(0, dia - m.ultimoDia), m.estabilidad));

// What a review on `hoy` asks of `nombres` (in the picture's order): the due ones,
// most overdue first and the least likely recalled first among equals, then the new
// ones in order, as many as the day's limit leaves.
function ordenDeRepaso(nombres, memorias, hoy) {
  const vencidos = [];
  const nuevos = [];
  let nuevosDeHoy = 0;
  for (const nombre of nombres) {
    const m = memorias.get(nombre);
    if (!m || m.respuestas === 0) {
      nuevos.push(nombre);
      continue;
    }
    if (m.primerDia === hoy) nuevosDeHoy += 1;
    if (vence(m) <= hoy) vencidos.push({ nombre, retraso: hoy - vence(m), recuerdo: recuerdoEl(m, hoy) });
  }
  vencidos.sort((a, b) => (a.retraso !== b.retraso ? b.retraso - a.retraso : a.recuerdo - b.recuerdo));
  const cupo = acota(NUEVOS_POR_DIA - nuevosDeHoy, 0, nuevos.length);
  return { vencidos: vencidos.map((v) => v.nombre), orden: [...vencidos.map((v) => v.nombre), ...nuevos.slice(0, cupo)] };
}
