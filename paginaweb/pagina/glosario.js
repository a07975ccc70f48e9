// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// A glossary on its own: the list, the search as the program does it, and the quiz
// with the program's rules.
(() => {
  const TEST_FINALIZADO = ' {{Test  Finalizado}}';
  const $ = (id) => document.getElementById(id);
  const entradas = JSON.parse($('datosGlosario').textContent).entradas;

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
    if (numPregunta < entradas.length) {
      do {
        actual = Math.floor(Math.random() * entradas.length);
      } while (preguntado[actual]);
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
    if (mayusculas(entradas[actual].termino) === mayusculas(cajaRespuesta.value)) {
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

  $('botonTest').addEventListener('click', () => {
    $('edicion').hidden = true;
    $('botonTest').hidden = true;
    $('quiz').hidden = false;
    reinicia();
    generaPregunta();
  });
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
    cajaTermino.focus();
  });
})();
