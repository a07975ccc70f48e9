// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// A lesson on its own: the picture, its points and texts, and the test with the
// desktop program's rules, so that a pupil's score means the same in both.
(() => {
  const TEST_FINALIZADO = '{{Test  Finalizado}}';
  // Fills %1, %2... in one pass, so that a name holding "%2" is shown as typed.
  const formato = (texto, ...valores) =>
    texto.replace(/%(\d)/g, (marca, n) => (n >= 1 && n <= valores.length ? String(valores[n - 1]) : marca));
  const SEGUNDOS_MAXIMOS = 32767;
  // The marker is drawn 127 twips (15 a pixel) up and left of its point, at any zoom.
  const DESPLAZAMIENTO_MARCADOR = 127 / 15;
  const ZOOM_MINIMO = 1 / 8;
  const ZOOM_MAXIMO = 8;

  const $ = (id) => document.getElementById(id);
  const leccion = JSON.parse($('leccion').textContent);

  // ---- The test's arithmetic, as the program computes it ----

  // Divided first, then multiplied, then floored: 29 of 50 gives 57.
  function porcentajeAciertos(aciertos, preguntas) {
    return preguntas <= 0 ? 0 : Math.floor((aciertos / preguntas) * 100);
  }

  function buhoParaRespuesta(porcentaje, correcta) {
    if (!correcta) return porcentaje < 30 ? 4 : porcentaje < 70 ? 3 : 2;
    return porcentaje >= 80 ? 0 : 1;
  }

  const esEnlace = (nombre) => nombre.startsWith('*');

  // One run of a test over a snapshot of the names. Knows nothing of the screen:
  // each way of asking poses the name it is given and hands back what was answered.
  class Test {
    constructor(nombres) {
      this.nombres = nombres.slice();
      this.preguntado = this.nombres.map(() => false);
      this.numPregunta = 0;
      this.aciertos = 0;
      this.porcentaje = 0;
      this.actual = -1;
      this.terminado = false;
      this.segundos = 0;
      this.respuestas = [];
    }

    get preguntables() {
      return this.nombres.filter((n) => !esEnlace(n)).length;
    }

    // The next point to ask, or -1 once every plain point has been asked.
    siguiente() {
      if (this.numPregunta >= this.preguntables) {
        this.actual = -1;
        this.terminado = true;
        return -1;
      }
      const n = this.nombres.length;
      let k;
      do {
        k = Math.floor(Math.random() * n);
      } while (esEnlace(this.nombres[k]) || this.preguntado[k]);
      this.actual = k;
      this.preguntado[k] = true;
      this.numPregunta += 1;
      return k;
    }

    // The answer to the pending question, compared by name exactly.
    responde(respuesta) {
      const pregunta = this.nombres[this.actual];
      const acierto = respuesta === pregunta;
      if (acierto) this.aciertos += 1;
      this.porcentaje = porcentajeAciertos(this.aciertos, this.numPregunta);
      this.respuestas.push({ pregunta, respuesta, acierto, segundo: this.segundos });
      return { indice: this.actual, acierto };
    }

    tic() {
      if (this.segundos < SEGUNDOS_MAXIMOS) this.segundos += 1;
    }
  }

  // ---- SHA-256, for the verification code: the page may be served without the
  // secure context that the browser's own digest needs ----

  function sha256Hex(texto) {
    const bytes = new TextEncoder().encode(texto);
    const K = new Uint32Array([
      0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5, 0xd807aa98,
      0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786,
      0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8,
      0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13,
      0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819,
      0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a,
      0x5b9cca4f, 0x682e6ff3, 0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7,
      0xc67178f2,
    ]);
    const h = new Uint32Array([
      0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
    ]);
    const largo = Math.ceil((bytes.length + 9) / 64) * 64;
    const bloque = new Uint8Array(largo);
    bloque.set(bytes);
    bloque[bytes.length] = 0x80;
    const vista = new DataView(bloque.buffer);
    vista.setUint32(largo - 8, Math.floor(bytes.length / 0x20000000));
    vista.setUint32(largo - 4, (bytes.length * 8) >>> 0);
    const w = new Uint32Array(64);
    const rot = (x, n) => (x >>> n) | (x << (32 - n));
    for (let inicio = 0; inicio < largo; inicio += 64) {
      for (let i = 0; i < 16; i++) w[i] = vista.getUint32(inicio + i * 4);
      for (let i = 16; i < 64; i++) {
        const s0 = rot(w[i - 15], 7) ^ rot(w[i - 15], 18) ^ (w[i - 15] >>> 3);
        const s1 = rot(w[i - 2], 17) ^ rot(w[i - 2], 19) ^ (w[i - 2] >>> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
      }
      let [a, b, c, d, e, f, g, k] = h;
      for (let i = 0; i < 64; i++) {
        const t1 = (k + (rot(e, 6) ^ rot(e, 11) ^ rot(e, 25)) + ((e & f) ^ (~e & g)) + K[i] + w[i]) >>> 0;
        const t2 = ((rot(a, 2) ^ rot(a, 13) ^ rot(a, 22)) + ((a & b) ^ (a & c) ^ (b & c))) >>> 0;
        k = g;
        g = f;
        f = e;
        e = (d + t1) >>> 0;
        d = c;
        c = b;
        b = a;
        a = (t1 + t2) >>> 0;
      }
      h[0] += a;
      h[1] += b;
      h[2] += c;
      h[3] += d;
      h[4] += e;
      h[5] += f;
      h[6] += g;
      h[7] += k;
    }
    return Array.from(h, (x) => x.toString(16).padStart(8, '0')).join('');
  }

  // What the code covers, field by field; the program rebuilds the same text from
  // the file it reads, so a changed or damaged answer no longer matches.
  function textoVerificado(r) {
    const cabecera = [r.formato, r.version, r.imagen, r.huella, r.alumno, r.modo, r.fecha, r.preguntas, r.aciertos,
      r.porcentaje, r.segundos];
    const lineas = r.respuestas.map((x) => [x.pregunta, x.respuesta, x.acierto ? 1 : 0, x.segundo].join('\u001f'));
    return [cabecera.join('\n'), ...lineas].join('\n');
  }

  function codigoDe(r) {
    const hex = sha256Hex(textoVerificado(r)).toUpperCase();
    return hex.slice(0, 4) + '-' + hex.slice(4, 8);
  }

  // ---- The picture and its markers ----

  const vista = $('vista');
  const lienzo = $('lienzo');
  const imagen = $('imagen');
  const cartel = $('cartel');
  let imagenActual = null;
  let marcadores = [];
  let zoom = 1;
  let origenX = 0;
  let origenY = 0;
  // Until the pupil zooms, the picture follows the window's size.
  let ajustada = true;

  function colocaLienzo() {
    imagen.style.width = imagen.naturalWidth * zoom + 'px';
    imagen.style.height = imagen.naturalHeight * zoom + 'px';
    lienzo.style.transform = `translate(${origenX}px, ${origenY}px)`;
    lienzo.classList.toggle('nitido', zoom > 2);
    imagenActual.puntos.forEach((p, i) => {
      marcadores[i].style.left = p.x * zoom - DESPLAZAMIENTO_MARCADOR + 'px';
      marcadores[i].style.top = p.y * zoom - DESPLAZAMIENTO_MARCADOR + 'px';
    });
    colocaRotuloFallado();
  }

  // A picture smaller than the view is centred; a larger one keeps no gap at an edge.
  function limitaOrigen() {
    const ancho = imagen.naturalWidth * zoom;
    const alto = imagen.naturalHeight * zoom;
    const limita = (origen, tamano, hueco) =>
      tamano <= hueco ? (hueco - tamano) / 2 : Math.min(0, Math.max(hueco - tamano, origen));
    origenX = limita(origenX, ancho, vista.clientWidth);
    origenY = limita(origenY, alto, vista.clientHeight);
  }

  function ajustaALaVista() {
    if (!imagen.naturalWidth) return;
    ajustada = true;
    const ajuste = Math.min(vista.clientWidth / imagen.naturalWidth, vista.clientHeight / imagen.naturalHeight);
    zoom = Math.min(ZOOM_MAXIMO, Math.max(ZOOM_MINIMO, ajuste));
    limitaOrigen();
    colocaLienzo();
  }

  // The point of the view at (x, y) stays where it is.
  function cambiaZoom(nuevo, x, y) {
    nuevo = Math.min(ZOOM_MAXIMO, Math.max(ZOOM_MINIMO, nuevo));
    if (nuevo === zoom) return;
    ajustada = false;
    origenX = x - ((x - origenX) * nuevo) / zoom;
    origenY = y - ((y - origenY) * nuevo) / zoom;
    zoom = nuevo;
    limitaOrigen();
    colocaLienzo();
  }

  const centroVista = () => [vista.clientWidth / 2, vista.clientHeight / 2];
  const amplia = (pasos) => cambiaZoom(zoom * Math.pow(2, pasos / 4), ...centroVista());

  function desplaza(dx, dy) {
    ajustada = false;
    origenX += dx;
    origenY += dy;
    limitaOrigen();
    colocaLienzo();
  }

  function bolaDe(punto) {
    return esEnlace(punto.nombre) ? leccion.bolas.azul : leccion.bolas.amarilla;
  }

  function pintaMarcador(i, bola) {
    marcadores[i].style.backgroundImage = `url("${bola}")`;
  }

  function puntosAmarillos() {
    imagenActual.puntos.forEach((p, i) => pintaMarcador(i, bolaDe(p)));
    ocultaRotuloFallado();
  }

  function muestraImagen(indice) {
    imagenActual = leccion.imagenes[indice];
    document.title = imagenActual.archivo;
    cartel.textContent = '';
    for (const m of marcadores) m.remove();
    marcadores = imagenActual.puntos.map((p, i) => {
      const m = document.createElement('button');
      m.type = 'button';
      m.className = 'marcador';
      m.dataset.indice = i;
      // A number, not the name: a tooltip or a screen reader would give the answer away.
      m.setAttribute('aria-label', formato('{{Punto %1}}', i + 1));
      m.addEventListener('click', (evento) => alPulsarMarcador(i, evento));
      lienzo.appendChild(m);
      return m;
    });
    puntosAmarillos();
    imagen.onload = () => {
      ajustaALaVista();
      imagen.alt = imagenActual.archivo;
    };
    imagen.src = imagenActual.datos;
  }

  // The name of the point a wrong answer missed, beside its red ball.
  const rotuloFallado = document.createElement('span');
  rotuloFallado.id = 'rotuloFallado';
  rotuloFallado.hidden = true;
  lienzo.appendChild(rotuloFallado);
  let puntoFallado = -1;

  function colocaRotuloFallado() {
    if (puntoFallado < 0 || !imagenActual.puntos[puntoFallado]) return;
    const p = imagenActual.puntos[puntoFallado];
    rotuloFallado.style.left = p.x * zoom + 14 + 'px';
    rotuloFallado.style.top = p.y * zoom - 10 + 'px';
  }

  function senalaFallo(i) {
    puntoFallado = i;
    rotuloFallado.textContent = imagenActual.puntos[i].nombre;
    rotuloFallado.hidden = false;
    colocaRotuloFallado();
  }

  function ocultaRotuloFallado() {
    puntoFallado = -1;
    rotuloFallado.hidden = true;
  }

  // ---- Texts and links, outside a test ----

  const dialogoTexto = $('dialogoTexto');

  function muestraTexto(titulo, texto) {
    $('tituloTexto').textContent = titulo;
    $('cuerpoTexto').textContent = texto;
    dialogoTexto.showModal();
  }
  $('botonCerrarTexto').addEventListener('click', () => dialogoTexto.close());

  function sigueEnlace(punto) {
    const enlace = punto.enlace || {};
    if (typeof enlace.imagen === 'number') {
      muestraImagen(enlace.imagen);
    } else if (typeof enlace.texto === 'string') {
      muestraTexto(punto.nombre.slice(1), enlace.texto);
    } else if (enlace.sonido) {
      muestraTexto(punto.nombre.slice(1), '{{Los sonidos solo se oyen en el programa Brisoll.}}');
    } else {
      muestraTexto(punto.nombre.slice(1), '{{Este enlace no está en la página.}}');
    }
  }

  function alPulsarMarcador(i, evento) {
    if (arrastrado) {
      evento.preventDefault();
      return;
    }
    if (test) {
      formaDePreguntar.alPulsarMarcador(i);
      return;
    }
    puntosAmarillos();
    const punto = imagenActual.puntos[i];
    pintaMarcador(i, leccion.bolas.roja);
    if (esEnlace(punto.nombre)) {
      sigueEnlace(punto);
      return;
    }
    cartel.textContent = punto.nombre;
    if (typeof punto.texto === 'string') muestraTexto(' ' + punto.nombre + (punto.origen || ''), punto.texto);
  }

  // ---- The test panel: the same counters, owl and seconds as the program's ----

  let test = null;
  let porcentajeAnterior = 0;
  let buhoActual = 1;
  const casillaBuho = $('casillaBuho');
  const buho = $('buho');
  const TEXTOS_BUHO = [
    '{{Yupiiii}}', '{{Muy bien}}', '{{Pero... ¿Cómo es posible?}}', '{{No quiero verlo}}', '{{Me matas}}',
  ];

  function muestraBuho(correcta) {
    if (!casillaBuho.checked) return;
    const porcentaje = test ? test.porcentaje : porcentajeAnterior;
    buhoActual = buhoParaRespuesta(porcentaje, correcta);
    buho.src = leccion.buhos[buhoActual];
    buho.title = TEXTOS_BUHO[buhoActual];
    buho.alt = TEXTOS_BUHO[buhoActual];
    buho.hidden = false;
  }

  casillaBuho.addEventListener('change', () => {
    if (casillaBuho.checked) muestraBuho(true);
    else buho.hidden = true;
  });

  function muestraCifras() {
    $('cifraAciertos').textContent = String(test.aciertos);
    $('cifraPorcentaje').textContent = String(test.porcentaje);
  }

  // Each way of asking poses a question and turns what the pupil does into an
  // answer for the test; a new way is one more entry here.
  const formasDePreguntar = {
    conMarcas: {
      nombre: 'Con marcas',
      pregunta(nombre) {
        cartel.textContent = nombre;
      },
      alPulsarMarcador(i) {
        if (test.terminado) return;
        respondeConMarcador(i);
      },
    },
  };
  let formaDePreguntar = formasDePreguntar.conMarcas;

  function respondeConMarcador(i) {
    puntosAmarillos();
    const { indice, acierto } = test.responde(imagenActual.puntos[i].nombre);
    pintaMarcador(indice, acierto ? leccion.bolas.azul : leccion.bolas.roja);
    if (!acierto) senalaFallo(indice);
    $('cifraPregunta').textContent = String(test.numPregunta);
    muestraCifras();
    muestraBuho(acierto);
    siguientePregunta();
  }

  function siguientePregunta() {
    const k = test.siguiente();
    if (k >= 0) {
      formaDePreguntar.pregunta(test.nombres[k]);
      $('cifraPregunta').textContent = String(test.numPregunta);
      return;
    }
    cartel.textContent = TEST_FINALIZADO;
    if (test.respuestas.length > 0) {
      muestraResultados();
      $('botonVerResultados').hidden = false;
    }
  }

  function empiezaTest() {
    if (casillaBuho.checked) muestraBuho(true);
    test = new Test(imagenActual.puntos.map((p) => p.nombre));
    test.imagen = imagenActual;
    puntosAmarillos();
    imagenActual.puntos.forEach((p, i) => {
      marcadores[i].hidden = esEnlace(p.nombre);
    });
    $('cifraSegundos').textContent = '0';
    $('botonVerResultados').hidden = true;
    muestraCifras();
    $('panelTest').hidden = false;
    $('botonTest').hidden = true;
    siguientePregunta();
  }

  function terminaTest() {
    puntosAmarillos();
    porcentajeAnterior = test.porcentaje;
    test = null;
    cartel.textContent = '';
    $('panelTest').hidden = true;
    $('botonTest').hidden = false;
    for (const m of marcadores) m.hidden = false;
  }

  function reiniciaTest() {
    porcentajeAnterior = test.porcentaje;
    empiezaTest();
  }

  setInterval(() => {
    if (!test || cartel.textContent === TEST_FINALIZADO) return;
    test.tic();
    $('cifraSegundos').textContent = String(test.segundos);
  }, 1000);

  // ---- The pupil's name, asked once ----

  let alumno = '';
  try {
    alumno = localStorage.getItem('brisoll-alumno') || '';
  } catch {
    // A page opened from a file may have no storage: the name is asked again.
  }
  const dialogoNombre = $('dialogoNombre');
  const cajaAlumno = $('cajaAlumno');

  // Lone surrogates cannot be written as the UTF-8 that the code is computed on.
  const nombreLimpio = (texto) => texto.replace(/[\ud800-\udfff]/gu, '').trim().slice(0, 100);

  function aceptaNombre() {
    const nombre = nombreLimpio(cajaAlumno.value);
    if (!nombre) {
      cajaAlumno.focus();
      return;
    }
    alumno = nombre;
    try {
      localStorage.setItem('brisoll-alumno', alumno);
    } catch {
      // Kept for this visit only.
    }
    dialogoNombre.close();
    empiezaTest();
  }
  $('botonAceptarNombre').addEventListener('click', aceptaNombre);
  cajaAlumno.addEventListener('keydown', (e) => {
    if (e.key === 'Enter') {
      e.preventDefault();
      aceptaNombre();
    }
  });

  $('botonTest').addEventListener('click', () => {
    if (alumno) {
      empiezaTest();
      return;
    }
    cajaAlumno.value = '';
    dialogoNombre.showModal();
  });
  $('botonReiniciarTest').addEventListener('click', reiniciaTest);
  $('botonTerminarTest').addEventListener('click', terminaTest);

  // ---- Results: the list, the file and its code ----

  const dialogoResultados = $('dialogoResultados');
  let resultado = null;

  const cuenta = (n, singular, plural) => formato(n === 1 ? singular : plural, n);

  function muestraResultados() {
    resultado = {
      formato: 'brisoll-resultados',
      version: 1,
      imagen: test.imagen.archivo,
      huella: test.imagen.huella,
      alumno,
      modo: formaDePreguntar.nombre,
      fecha: new Date().toISOString(),
      preguntas: test.numPregunta,
      aciertos: test.aciertos,
      porcentaje: test.porcentaje,
      segundos: test.segundos,
      respuestas: test.respuestas.slice(),
    };
    resultado.codigo = codigoDe(resultado);
    $('tituloResultados').textContent =
      formato('{{Resultados de %1: %2 de %3 aciertos}}', alumno, test.aciertos, test.numPregunta);
    $('resumenResultados').textContent = formato('{{%1 de %2 (%3 %) en %4}}',
      cuenta(test.aciertos, '{{%1 acierto}}', '{{%1 aciertos}}'), test.numPregunta, test.porcentaje,
      cuenta(test.segundos, '{{%1 segundo}}', '{{%1 segundos}}'));
    const lista = $('listaRespuestas');
    lista.replaceChildren();
    let antes = 0;
    for (const r of test.respuestas) {
      const li = document.createElement('li');
      const dada = r.respuesta === '' ? '{{(nada)}}' : r.respuesta;
      li.textContent = r.acierto ? formato('{{%1: acierto (%2 s)}}', r.pregunta, r.segundo - antes)
        : formato('{{%1: fallo, %2 (%3 s)}}', r.pregunta, dada, r.segundo - antes);
      li.className = r.acierto ? 'acierto' : 'fallo';
      antes = r.segundo;
      lista.appendChild(li);
    }
    $('codigoResultados').textContent = formato('{{Código de verificación: %1}}', resultado.codigo);
    dialogoResultados.showModal();
  }

  // Letters, digits, spaces and dashes of any script; anything else could make the
  // name an unsafe path on the computer it is saved to.
  const paraNombreDeArchivo = (texto) => texto.replace(/[^\p{L}\p{N} _-]/gu, '_').slice(0, 60);

  $('botonGuardarResultados').addEventListener('click', () => {
    const base = imagenActual.archivo.replace(/\.[^.]*$/, '');
    const nombre = `resultados ${paraNombreDeArchivo(resultado.alumno)} ${paraNombreDeArchivo(base)} ` +
      `${resultado.fecha.slice(0, 10)}.json`;
    const archivo = new Blob([JSON.stringify(resultado, null, 1)], { type: 'application/json' });
    const enlace = document.createElement('a');
    enlace.href = URL.createObjectURL(archivo);
    enlace.download = nombre;
    document.body.appendChild(enlace);
    enlace.click();
    enlace.remove();
    setTimeout(() => URL.revokeObjectURL(enlace.href), 60000);
  });
  $('botonCerrarResultados').addEventListener('click', () => dialogoResultados.close());
  // A list closed before its file was saved can be opened again until the next test.
  $('botonVerResultados').addEventListener('click', () => dialogoResultados.showModal());

  // ---- Mouse, touch and keys ----

  const punteros = new Map();
  let arrastrado = false;
  let distanciaPinza = 0;

  vista.addEventListener('pointerdown', (e) => {
    punteros.set(e.pointerId, { x: e.clientX, y: e.clientY, x0: e.clientX, y0: e.clientY });
    arrastrado = false;
    if (punteros.size === 2) {
      const [a, b] = [...punteros.values()];
      distanciaPinza = Math.hypot(a.x - b.x, a.y - b.y);
    }
  });

  vista.addEventListener('pointermove', (e) => {
    const p = punteros.get(e.pointerId);
    if (!p) return;
    const dx = e.clientX - p.x;
    const dy = e.clientY - p.y;
    p.x = e.clientX;
    p.y = e.clientY;
    if (punteros.size === 2) {
      const [a, b] = [...punteros.values()];
      const distancia = Math.hypot(a.x - b.x, a.y - b.y);
      const caja = vista.getBoundingClientRect();
      if (distanciaPinza > 0) cambiaZoom((zoom * distancia) / distanciaPinza, (a.x + b.x) / 2 - caja.left,
        (a.y + b.y) / 2 - caja.top);
      distanciaPinza = distancia;
      arrastrado = true;
      return;
    }
    // A press that moves a few pixels is a drag of the picture, not a click.
    if (!arrastrado && Math.hypot(e.clientX - p.x0, e.clientY - p.y0) < 6) return;
    if (!arrastrado) vista.setPointerCapture(e.pointerId);
    arrastrado = true;
    desplaza(dx, dy);
  });

  const sueltaPuntero = (e) => {
    punteros.delete(e.pointerId);
    if (punteros.size < 2) distanciaPinza = 0;
  };
  vista.addEventListener('pointerup', sueltaPuntero);
  vista.addEventListener('pointercancel', sueltaPuntero);

  vista.addEventListener('wheel', (e) => {
    e.preventDefault();
    const caja = vista.getBoundingClientRect();
    cambiaZoom(zoom * Math.pow(2, -Math.sign(e.deltaY) / 4), e.clientX - caja.left, e.clientY - caja.top);
  }, { passive: false });

  document.addEventListener('keydown', (e) => {
    if (document.querySelector('dialog[open]')) return;
    const paso = 60;
    const acciones = {
      '+': () => amplia(1),
      '=': () => amplia(1),
      '-': () => amplia(-1),
      0: () => cambiaZoom(1, ...centroVista()),
      9: ajustaALaVista,
      ArrowLeft: () => desplaza(paso, 0),
      ArrowRight: () => desplaza(-paso, 0),
      ArrowUp: () => desplaza(0, paso),
      ArrowDown: () => desplaza(0, -paso),
    };
    const accion = acciones[e.key];
    if (!accion || e.altKey || e.metaKey) return;
    e.preventDefault();
    accion();
  });

  $('botonAcercar').addEventListener('click', () => amplia(1));
  $('botonAlejar').addEventListener('click', () => amplia(-1));
  $('botonAjustar').addEventListener('click', ajustaALaVista);
  // The view changes size with the window and when the test panel comes or goes.
  new ResizeObserver(() => {
    if (!imagen.naturalWidth) return;
    if (ajustada) ajustaALaVista();
    else {
      limitaOrigen();
      colocaLienzo();
    }
  }).observe(vista);

  muestraImagen(0);
})();
