// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// A glossary on its own: the list, the search as the program does it, the quiz
// with the program's rules, and the pupil's own review schedule kept in the browser.
(() => {
  const TEST_FINALIZADO = ' {{Test  Finalizado}}';
  const $ = (id) => document.getElementById(id);
  const datos = JSON.parse($('datosGlosario').textContent);
  const entradas = datos.entradas;
  const formato = (texto, ...valores) =>
    texto.replace(/%(\d)/g, (marca, n) => (n >= 1 && n <= valores.length ? String(valores[n - 1]) : marca));

  // @MEMORIA@

  // The clock the schedule reads; only a page written for the browser tests can move it.
  let desfaseDelReloj = 0;
  const ahora = () => Date.now() + desfaseDelReloj;

  // Every answer of this glossary (by its fingerprint): [term, moment, 1 or 0].
  const clave = 'zuvovidodara-repaso-' + datos.huella;
  let respuestas = [];
  try {
    const guardadas = JSON.parse(localStorage.getItem(clave));
    if (Array.isArray(guardadas)) respuestas = guardadas;
  } catch {
    // No storage, or a damaged entry: only the home schedule is lost.
  }
  function anotaRespuesta(termino, acierto) {
    respuestas.push([termino, ahora(), acierto ? 1 : 0]);
    try {
      localStorage.setItem(clave, JSON.stringify(respuestas));
    } catch {
      // Kept for this visit only.
    }
  }

  // An answer dated after now (a clock once wrong) counts as today's.
  function repaso() {
    const hoy = diaDe(ahora());
    const porTermino = new Map();
    for (const [termino, momento, acierto] of respuestas) {
      if (!porTermino.has(termino)) porTermino.set(termino, []);
      porTermino.get(termino).push([Math.min(diaDe(momento), hoy), acierto === 1]);
    }
    const memorias = new Map();
    for (const [termino, contestaciones] of porTermino) memorias.set(termino, repite(contestaciones));
    return ordenDeRepaso(entradas.map((e) => e.termino), memorias, hoy);
  }

  function muestraRepaso() {
    const { vencidos } = repaso();
    $('lineaRepaso').hidden = vencidos.length === 0 || !$('quiz').hidden;
    $('cuentaRepaso').textContent = formato('{{Para repasar hoy: %1}}', vencidos.length);
  }

  // Terms are the same when their upper-case forms are: "ß" is "SS", "á" is "Á".
  const mayusculas = (texto) => texto.toUpperCase();
  const porcentajeAciertos = (aciertos, preguntas) =>
    preguntas <= 0 ? 0 : Math.floor((aciertos / preguntas) * 100);

  const cajaTermino = $('cajaTermino');
  const cajaDefinicion = $('cajaDefinicion');
  const lista = $('listaTerminos');
  const ordenados = entradas.map((e) => e.termino).sort((a, b) => a.localeCompare(b, 'es'));
  const botones = ordenados.map((termino) => {
    const li = document.createElement('li');
    const boton = document.createElement('button');
    boton.type = 'button';
    boton.setAttribute('role', 'option');
    boton.textContent = termino;
    boton.addEventListener('click', () => selecciona(botones.indexOf(boton)));
    li.appendChild(boton);
    lista.appendChild(li);
    return boton;
  });
  let seleccionado = -1;

  function selecciona(i) {
    if (seleccionado >= 0) botones[seleccionado].setAttribute('aria-selected', 'false');
    seleccionado = i;
    if (i < 0) return;
    botones[i].setAttribute('aria-selected', 'true');
    botones[i].scrollIntoView({ block: 'nearest' });
    const entrada = entradas.find((e) => e.termino === ordenados[i]);
    if (entrada) cajaDefinicion.value = entrada.definicion;
  }

  // The first term, in list order, that begins with what was typed, leading spaces
  // of the term aside.
  cajaTermino.addEventListener('input', () => {
    const buscado = mayusculas(cajaTermino.value);
    const i = buscado === '' ? -1 : ordenados.findIndex(
      (t) => mayusculas(t.replace(/^ +/, '').slice(0, cajaTermino.value.length)) === buscado);
    selecciona(i);
    if (i < 0) cajaDefinicion.value = '';
  });

  // ---- The quiz ----

  let preguntado = [];
  // The entries a review asks, in its order; null when the quiz draws among all.
  let orden = null;
  let numPregunta = 0;
  let actual = 0;
  let aciertos = 0;
  const cajaRespuesta = $('cajaRespuesta');

  function reinicia() {
    preguntado = entradas.map(() => false);
    numPregunta = 0;
    actual = 0;
    aciertos = 0;
    $('correccion').textContent = '';
    cajaRespuesta.value = '';
    for (const id of ['cifraPregunta', 'cifraAciertos', 'cifraPorcentaje']) $(id).textContent = '0';
  }

  function generaPregunta() {
    if (numPregunta < (orden ? orden.length : entradas.length)) {
      if (orden) {
        actual = orden[numPregunta];
      } else {
        do {
          actual = Math.floor(Math.random() * entradas.length);
        } while (preguntado[actual]);
      }
      preguntado[actual] = true;
      numPregunta += 1;
      cajaDefinicion.value = entradas[actual].definicion;
      $('cifraPregunta').textContent = String(numPregunta);
      cajaRespuesta.focus();
    } else {
      cajaDefinicion.value = TEST_FINALIZADO;
    }
  }

  cajaRespuesta.addEventListener('keydown', (e) => {
    if (e.key !== 'Enter' || cajaDefinicion.value === TEST_FINALIZADO) return;
    e.preventDefault();
    // Nothing is trimmed: a space before or after makes the answer wrong.
    const acierto = mayusculas(entradas[actual].termino) === mayusculas(cajaRespuesta.value);
    anotaRespuesta(entradas[actual].termino, acierto);
    if (acierto) {
      aciertos += 1;
      $('cifraAciertos').textContent = String(aciertos);
      $('correccion').textContent = '';
    } else {
      $('correccion').textContent = entradas[actual].termino;
    }
    cajaRespuesta.value = '';
    $('cifraPorcentaje').textContent = String(porcentajeAciertos(aciertos, numPregunta));
    generaPregunta();
  });

  function empieza(terminos) {
    orden = terminos ? terminos.map((t) => entradas.findIndex((e) => e.termino === t)) : null;
    $('edicion').hidden = true;
    $('botonTest').hidden = true;
    $('quiz').hidden = false;
    muestraRepaso();
    reinicia();
    generaPregunta();
  }
  $('botonTest').addEventListener('click', () => empieza(null));
  $('botonRepaso').addEventListener('click', () => empieza(repaso().orden));
  $('botonComenzarDeNuevo').addEventListener('click', () => {
    reinicia();
    generaPregunta();
  });
  $('botonTerminarTest').addEventListener('click', () => {
    $('quiz').hidden = true;
    $('edicion').hidden = false;
    $('botonTest').hidden = false;
    cajaDefinicion.value = '';
    cajaTermino.value = '';
    selecciona(-1);
    muestraRepaso();
    cajaTermino.focus();
  });

  // Only a page written for the browser tests opens its clock to them.
  if (datos.pruebas === true) {
    window.pruebasDePagina = {
      adelantaReloj(dias) {
        desfaseDelReloj += dias * DIA;
        muestraRepaso();
      },
    };
  }
  muestraRepaso();
})();
