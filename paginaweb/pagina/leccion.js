// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// A lesson on its own: the picture, its points and texts, and the test in the
// desktop program's three ways of asking with its rules, so that a pupil's score
// means the same in both; and the pupil's own review schedule, kept in the browser.
(() => {
  const TEST_FINALIZADO = '{{Test  Finalizado}}';
  // Fills %1, %2... in one pass, so that a name holding "%2" is shown as typed.
  const formato = (texto, ...valores) =>
    texto.replace(/%(\d)/g, (marca, n) => (n >= 1 && n <= valores.length ? String(valores[n - 1]) : marca));
  const SEGUNDOS_MAXIMOS = 32767;
  // The marker is drawn 127 twips (15 a pixel) up and left of its point, at any zoom.
  const DESPLAZAMIENTO_MARCADOR = 127 / 15;
  const TAMANO_BOLA = 20;
  const RADIO_BOLA = TAMANO_BOLA / 2;
  // How far past its edge a ball still takes a click, and a finger's reach on a
  // touch screen; never past half the way to the next ball.
  const MARGEN_RATON = 6;
  const ALCANCE_DEDO = 24;
  const ZOOM_MINIMO = 1 / 8;
  const ZOOM_MAXIMO = 8;
  const TOLERANCIA_POR_DEFECTO = 40;
  const EJECUCIONES_POR_ARCHIVO = 200;

  const $ = (id) => document.getElementById(id);
  const leccion = JSON.parse($('leccion').textContent);

  // The clock the schedule reads; only a page written for the browser tests can move it.
  let desfaseDelReloj = 0;
  const ahora = () => Date.now() + desfaseDelReloj;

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

  // ---- Answer areas: on a blank map a country, a sea or a region takes every click
  // inside it. An area is a list of parts: {circulo: [x, y, r]}, {rectangulo: [x, y,
  // ancho, alto]} or {poligono: [x1, y1, x2, y2, ...]}, in picture pixels ----

  // Non-zero winding, so that a polygon drawn over itself has no hole; the edge is inside.
  function dentroDePoligono(v, x, y) {
    let vueltas = 0;
    for (let i = 0; i < v.length; i += 2) {
      const j = (i + 2) % v.length;
      const [ax, ay, bx, by] = [v[i], v[i + 1], v[j], v[j + 1]];
      const cruz = (bx - ax) * (y - ay) - (x - ax) * (by - ay);
      if (cruz === 0 && x >= Math.min(ax, bx) && x <= Math.max(ax, bx) && y >= Math.min(ay, by) &&
        y <= Math.max(ay, by)) return true;
      if (ay <= y) {
        if (by > y && cruz > 0) vueltas += 1;
      } else if (by <= y && cruz < 0) {
        vueltas -= 1;
      }
    }
    return vueltas !== 0;
  }

  function cercanoEnSegmento(x, y, ax, ay, bx, by) {
    const dx = bx - ax;
    const dy = by - ay;
    const largo = dx * dx + dy * dy;
    const t = largo > 0 ? Math.min(1, Math.max(0, ((x - ax) * dx + (y - ay) * dy) / largo)) : 0;
    return [ax + t * dx, ay + t * dy];
  }

  function contieneParte(parte, x, y) {
    if (parte.circulo) {
      const [cx, cy, r] = parte.circulo;
      return Math.hypot(x - cx, y - cy) <= r;
    }
    if (parte.rectangulo) {
      const [rx, ry, ancho, alto] = parte.rectangulo;
      return x >= rx && x <= rx + ancho && y >= ry && y <= ry + alto;
    }
    return dentroDePoligono(parte.poligono, x, y);
  }

  const contiene = (zona, x, y) => zona.some((parte) => contieneParte(parte, x, y));

  // The place on a part's outline nearest to (x, y), inside or out.
  function bordeDeParte(parte, x, y) {
    if (parte.circulo) {
      const [cx, cy, r] = parte.circulo;
      const d = Math.hypot(x - cx, y - cy);
      return d > 0 ? [cx + ((x - cx) * r) / d, cy + ((y - cy) * r) / d] : [cx + r, cy];
    }
    const v = parte.rectangulo
      ? (([rx, ry, an, al]) => [rx, ry, rx + an, ry, rx + an, ry + al, rx, ry + al])(parte.rectangulo)
      : parte.poligono;
    let mejor = [v[0], v[1]];
    for (let i = 0; i < v.length; i += 2) {
      const j = (i + 2) % v.length;
      const c = cercanoEnSegmento(x, y, v[i], v[i + 1], v[j], v[j + 1]);
      if (Math.hypot(x - c[0], y - c[1]) < Math.hypot(x - mejor[0], y - mejor[1])) mejor = c;
    }
    return mejor;
  }

  // The place on an area's outline nearest to (x, y), and how far it is, inside or out.
  function bordeDeZona(zona, x, y) {
    let lugar = null;
    let distancia = Infinity;
    for (const parte of zona) {
      const c = bordeDeParte(parte, x, y);
      const d = Math.hypot(x - c[0], y - c[1]);
      if (d < distancia) {
        lugar = c;
        distancia = d;
      }
    }
    return { lugar, distancia };
  }

  // The blank-map verdict on a click at (x, y), in picture pixels, for point k, by
  // the program's own rule. A click inside any part of the asked area is right, one
  // inside another's area wrong. Elsewhere it is right within the tolerance of the
  // asked area's edge, or of its point when it has none, and no nearer any other
  // area's edge or point; a tie goes to the pupil. Links never answer. `pulsado` is
  // the point the click was meant for, -1 for none; `lugar` is where the line to the
  // asked place ends.
  function veredictoMapaMudo(puntos, k, x, y, tolerancia) {
    const pedido = puntos[k];
    if (pedido.zona && contiene(pedido.zona, x, y)) return { acierto: true, pulsado: k, distancia: 0, lugar: [x, y] };
    const hasta = (p) => (p.zona ? bordeDeZona(p.zona, x, y).distancia : Math.hypot(x - p.x, y - p.y));
    const { lugar, distancia } = pedido.zona ? bordeDeZona(pedido.zona, x, y)
      : { lugar: [pedido.x, pedido.y], distancia: hasta(pedido) };
    const dentroDe = puntos.findIndex((p, i) => i !== k && !esEnlace(p.nombre) && p.zona && contiene(p.zona, x, y));
    if (pedido.zona && dentroDe >= 0) return { acierto: false, pulsado: dentroDe, distancia, lugar };
    // Only a point nearer than the asked one, and within the tolerance, takes the click.
    let cercano = -1;
    let menor = Math.min(distancia, tolerancia);
    puntos.forEach((p, i) => {
      if (i === k || esEnlace(p.nombre)) return;
      const d = hasta(p);
      if (d < menor || (cercano < 0 && d === menor && d < distancia)) {
        cercano = i;
        menor = d;
      }
    });
    const acierto = distancia <= tolerancia && cercano < 0;
    return { acierto, pulsado: acierto ? k : dentroDe >= 0 ? dentroDe : cercano, distancia, lugar };
  }

  // Where the place missed lay from the click, in words, north being up.
  const RUMBOS = ['{{Estaba al este}}', '{{Estaba al noreste}}', '{{Estaba al norte}}', '{{Estaba al noroeste}}',
    '{{Estaba al oeste}}', '{{Estaba al suroeste}}', '{{Estaba al sur}}', '{{Estaba al sureste}}'];
  function rumboDe(dx, dy) {
    if (dx === 0 && dy === 0) return '';
    const octavo = Math.round(Math.atan2(-dy, dx) / (Math.PI / 4));
    return RUMBOS[(octavo + 8) % 8];
  }

  // ---- A typed name as the program compares it: ends trimmed, case folded fully,
  // and accents dropped from Latin, Greek and Cyrillic letters only, where they are
  // marks on a letter; in other scripts a mark can be the letter that tells two
  // words apart ----

  const CON_ACENTOS = /[\p{Script=Latin}\p{Script=Greek}\p{Script=Cyrillic}]/u;
  const MARCA = /\p{M}/u;
  // Latin letters whose accent is drawn through them and does not come apart.
  const SIN_TRAZO = { 'ı': 'i', 'ł': 'l', 'ø': 'o', 'đ': 'd', 'ħ': 'h', 'ŧ': 't', 'ƀ': 'b', 'ɨ': 'i', 'ȼ': 'c' };

  function nombreComparable(texto) {
    // Upper case and back folds "ß" to "ss" and "ς" stays apart only at a word's end.
    const plegado = texto.trim().toUpperCase().toLowerCase().replace(/ς/g, 'σ').normalize('NFD');
    let resultado = '';
    let base = '';
    for (const c of plegado) {
      if (MARCA.test(c)) {
        if (CON_ACENTOS.test(base)) continue;
      } else {
        base = c;
      }
      resultado += SIN_TRAZO[c] || c;
    }
    return resultado.normalize('NFC');
  }

  function mismoNombre(escrito, nombre) {
    const dado = nombreComparable(escrito);
    return dado !== '' && dado === nombreComparable(nombre);
  }

  // @MEMORIA@

  // @PLATAFORMA@

  // One run of a test over a snapshot of the names. Knows nothing of the screen:
  // each way of asking poses the name it is given and judges what was answered.
  class Test {
    // `orden`: the names a review asks, in its order; none to draw among all.
    constructor(nombres, orden) {
      this.nombres = nombres.slice();
      this.orden = orden ? orden.map((n) => this.nombres.indexOf(n)).filter((k) => k >= 0) : null;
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
      return this.orden ? this.orden.length : this.nombres.filter((n) => !esEnlace(n)).length;
    }

    // The next point to ask, or -1 once every point of the test has been asked.
    siguiente() {
      if (this.numPregunta >= this.preguntables) {
        this.actual = -1;
        this.terminado = true;
        return -1;
      }
      let k;
      if (this.orden) {
        k = this.orden[this.numPregunta];
      } else {
        do {
          k = Math.floor(Math.random() * this.nombres.length);
        } while (esEnlace(this.nombres[k]) || this.preguntado[k]);
      }
      this.actual = k;
      this.preguntado[k] = true;
      this.numPregunta += 1;
      return k;
    }

    // The answer to the pending question, as its way of asking judged it.
    responde(respuesta, acierto, distancia) {
      const pregunta = this.nombres[this.actual];
      if (acierto) this.aciertos += 1;
      this.porcentaje = porcentajeAciertos(this.aciertos, this.numPregunta);
      const anotada = { pregunta, respuesta, acierto, segundo: this.segundos };
      if (distancia !== undefined) anotada.distancia = Math.round(distancia * 10) / 10;
      this.respuestas.push(anotada);
      return { indice: this.actual, acierto };
    }

    // "No lo sé" to the pending question: a miss with nothing given, kept marked.
    noLoSe() {
      this.responde('', false);
      this.respuestas[this.respuestas.length - 1].noLoSabia = true;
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

  // ---- What the browser keeps for the pupil: the name, the way of asking, and for
  // each picture (by its fingerprint) every answer and the runs not yet saved ----

  const almacen = {
    lee(clave) {
      try {
        return localStorage.getItem(clave);
      } catch {
        // A page opened from a file may have no storage: nothing is kept.
        return null;
      }
    },
    escribe(clave, valor) {
      try {
        localStorage.setItem(clave, valor);
      } catch {
        // Kept for this visit only.
      }
    },
  };

  function memoriaDeImagen(imagen) {
    if (!imagen.memoria) {
      let guardada = null;
      try {
        guardada = JSON.parse(almacen.lee('brisoll-repaso-' + imagen.huella));
      } catch {
        // A damaged entry starts afresh: only the home schedule is lost.
      }
      const valida = guardada && Array.isArray(guardada.respuestas) && Array.isArray(guardada.pendientes);
      imagen.memoria = valida ? guardada : { respuestas: [], pendientes: [] };
    }
    return imagen.memoria;
  }

  function guardaMemoria(imagen) {
    almacen.escribe('brisoll-repaso-' + imagen.huella, JSON.stringify(memoriaDeImagen(imagen)));
  }

  // The memory of each plain point of the picture in one way of asking. An answer
  // dated after now (a clock once wrong) counts as today's.
  function memoriasDe(imagen, modo) {
    const hoy = diaDe(ahora());
    const porNombre = new Map();
    for (const [nombre, suModo, momento, acierto] of memoriaDeImagen(imagen).respuestas) {
      if (suModo !== modo) continue;
      if (!porNombre.has(nombre)) porNombre.set(nombre, []);
      porNombre.get(nombre).push([Math.min(diaDe(momento), hoy), acierto === 1]);
    }
    const memorias = new Map();
    for (const [nombre, contestaciones] of porNombre) memorias.set(nombre, repite(contestaciones));
    return memorias;
  }

  const nombresPreguntables = (imagen) => imagen.puntos.map((p) => p.nombre).filter((n) => !esEnlace(n));

  function repasoDe(imagen, modo) {
    return ordenDeRepaso(nombresPreguntables(imagen), memoriasDe(imagen, modo), diaDe(ahora()));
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

  // A ring a finger's size round a ball: hollow, so that it never hides the ball
  // inside it or its neighbours.
  const anillo = document.createElement('span');
  anillo.id = 'anillo';
  anillo.hidden = true;
  lienzo.appendChild(anillo);
  let puntoAnillado = -1;

  // Where the middle of point i's ball is, in the view.
  function centroDeBola(i) {
    const p = imagenActual.puntos[i];
    return [origenX + p.x * zoom - DESPLAZAMIENTO_MARCADOR + RADIO_BOLA,
      origenY + p.y * zoom - DESPLAZAMIENTO_MARCADOR + RADIO_BOLA];
  }

  function anilla(i) {
    puntoAnillado = i;
    anillo.hidden = i < 0;
    colocaAnillo();
  }

  function colocaAnillo() {
    if (puntoAnillado < 0 || !imagenActual.puntos[puntoAnillado]) return;
    const [x, y] = centroDeBola(puntoAnillado);
    anillo.style.left = x - origenX - ALCANCE_DEDO + 'px';
    anillo.style.top = y - origenY - ALCANCE_DEDO + 'px';
  }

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
    colocaAnillo();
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
    anilla(-1);
    marcadores = imagenActual.puntos.map((p, i) => {
      const m = document.createElement('button');
      m.type = 'button';
      m.className = 'marcador';
      m.dataset.indice = i;
      // A number, not the name: a tooltip or a screen reader would give the answer away.
      m.setAttribute('aria-label', formato('{{Punto %1}}', i + 1));
      // Only the keyboard reaches a marker itself; a click or a tap goes to the
      // nearest ball through the view.
      m.addEventListener('click', (evento) => {
        if (evento.detail === 0) alPulsarMarcador(i);
      });
      lienzo.insertBefore(m, anillo);
      return m;
    });
    puntosAmarillos();
    imagen.onload = () => {
      ajustaALaVista();
      imagen.alt = imagenActual.archivo;
    };
    imagen.src = imagenActual.datos;
    muestraRepaso();
  }

  // The ball a click at (x, y) of the view answers: the one whose middle is nearest,
  // if the click falls within its radius and margin. The margin never reaches past
  // half the way to the next ball, so that a ball's own middle always answers it.
  function bolaEn(x, y, margen) {
    const visibles = [];
    marcadores.forEach((m, i) => {
      if (!m.hidden) visibles.push([i, ...centroDeBola(i)]);
    });
    let cercana = -1;
    let menor = Infinity;
    let suCentro = null;
    for (const [i, cx, cy] of visibles) {
      const d = Math.hypot(x - cx, y - cy);
      if (d < menor) {
        cercana = i;
        menor = d;
        suCentro = [cx, cy];
      }
    }
    if (cercana < 0) return -1;
    let vecina = Infinity;
    for (const [i, cx, cy] of visibles)
      if (i !== cercana) vecina = Math.min(vecina, Math.hypot(cx - suCentro[0], cy - suCentro[1]));
    const alcance = RADIO_BOLA + acota(vecina / 2 - RADIO_BOLA, 0, margen);
    return menor <= alcance ? cercana : -1;
  }

  // The name of the point a wrong answer missed, beside its red ball, and the line
  // from a blank-map click to the point it was about.
  const rotuloFallado = document.createElement('span');
  rotuloFallado.id = 'rotuloFallado';
  rotuloFallado.hidden = true;
  lienzo.appendChild(rotuloFallado);
  const lineaFallo = document.createElement('span');
  lineaFallo.id = 'lineaFallo';
  lineaFallo.hidden = true;
  lienzo.appendChild(lineaFallo);
  let puntoFallado = -1;
  let clicFallado = null;
  let lugarFallado = null;

  function colocaRotuloFallado() {
    colocaZona();
    if (puntoFallado < 0 || !imagenActual.puntos[puntoFallado]) return;
    const p = imagenActual.puntos[puntoFallado];
    rotuloFallado.style.left = p.x * zoom + 14 + 'px';
    rotuloFallado.style.top = p.y * zoom - 10 + 'px';
    if (!clicFallado) return;
    const [lx, ly] = lugarFallado || [p.x, p.y];
    const dx = (lx - clicFallado[0]) * zoom;
    const dy = (ly - clicFallado[1]) * zoom;
    lineaFallo.style.left = clicFallado[0] * zoom + 'px';
    lineaFallo.style.top = clicFallado[1] * zoom + 'px';
    lineaFallo.style.width = Math.hypot(dx, dy) + 'px';
    lineaFallo.style.transform = `rotate(${Math.atan2(dy, dx)}rad)`;
  }

  // `lugar`: where the line ends, the place of an area nearest the click; the point by default.
  function senalaFallo(i, clic, lugar) {
    puntoFallado = i;
    clicFallado = clic || null;
    lugarFallado = lugar || null;
    rotuloFallado.textContent = imagenActual.puntos[i].nombre;
    rotuloFallado.hidden = false;
    lineaFallo.hidden = !clicFallado;
    colocaRotuloFallado();
  }

  function ocultaRotuloFallado() {
    puntoFallado = -1;
    clicFallado = null;
    lugarFallado = null;
    rotuloFallado.hidden = true;
    lineaFallo.hidden = true;
    zonaMostrada.replaceChildren();
    zonaMostrada.setAttribute('visibility', 'hidden');
    clearTimeout(temporizadorRumbo);
    temporizadorRumbo = 0;
  }

  // The asked area after a blank-map answer, drawn over the picture at any zoom.
  const SVG = 'http://www.w3.org/2000/svg';
  const zonaMostrada = document.createElementNS(SVG, 'svg');
  zonaMostrada.id = 'zonaMostrada';
  zonaMostrada.setAttribute('visibility', 'hidden');
  zonaMostrada.setAttribute('aria-hidden', 'true');
  lienzo.insertBefore(zonaMostrada, imagen.nextSibling);

  function muestraZona(zona, acierto) {
    const partes = zona.map((parte) => {
      let forma;
      if (parte.circulo) {
        forma = document.createElementNS(SVG, 'circle');
        ['cx', 'cy', 'r'].forEach((a, n) => forma.setAttribute(a, parte.circulo[n]));
      } else if (parte.rectangulo) {
        forma = document.createElementNS(SVG, 'rect');
        ['x', 'y', 'width', 'height'].forEach((a, n) => forma.setAttribute(a, parte.rectangulo[n]));
      } else {
        forma = document.createElementNS(SVG, 'polygon');
        forma.setAttribute('points', parte.poligono.join(' '));
      }
      return forma;
    });
    zonaMostrada.replaceChildren(...partes);
    zonaMostrada.setAttribute('class', acierto ? 'acierto' : 'fallo');
    zonaMostrada.setAttribute('visibility', 'visible');
    colocaZona();
  }

  function colocaZona() {
    if (!imagen.naturalWidth) return;
    zonaMostrada.setAttribute('viewBox', `0 0 ${imagen.naturalWidth} ${imagen.naturalHeight}`);
    zonaMostrada.style.width = imagen.naturalWidth * zoom + 'px';
    zonaMostrada.style.height = imagen.naturalHeight * zoom + 'px';
  }

  // After a wrong blank-map click on an area the banner says for a moment where the
  // area was, as long as the program says it, then asks the next question.
  const DURACION_RUMBO = 2500;
  let temporizadorRumbo = 0;

  function muestraRumbo(rumbo) {
    if (!rumbo) return;
    cartel.textContent = rumbo;
    anuncio.textContent = rumbo + ' ' + anuncio.textContent;
    temporizadorRumbo = setTimeout(terminaRumbo, DURACION_RUMBO);
  }

  function terminaRumbo() {
    clearTimeout(temporizadorRumbo);
    temporizadorRumbo = 0;
    if (test && !test.terminado && test.actual >= 0) formaDePreguntar.pregunta(test.actual);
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

  function alPulsarMarcador(i) {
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
  const anuncio = $('anuncio');
  const cajaRespuesta = $('cajaRespuesta');
  const rotuloSolucion = $('rotuloSolucion');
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
    $('cifraPregunta').textContent = String(test.numPregunta);
    $('cifraAciertos').textContent = String(test.aciertos);
    $('cifraPorcentaje').textContent = String(test.porcentaje);
  }

  // Each way of asking shows the picture its own way, poses a question and judges
  // what the pupil does; its name is the one the program stores, in every language.
  const formasDePreguntar = {
    conMarcas: {
      nombre: 'Con marcas',
      empieza() {},
      pregunta(k) {
        cartel.textContent = test.nombres[k];
      },
      alPulsarMarcador(i) {
        if (test.terminado) return;
        const preguntado = test.actual;
        puntosAmarillos();
        const punto = imagenActual.puntos[i];
        const { acierto } = test.responde(punto.nombre, punto.nombre === test.nombres[preguntado]);
        pintaMarcador(preguntado, acierto ? leccion.bolas.azul : leccion.bolas.roja);
        if (!acierto) senalaFallo(preguntado);
        respondida(preguntado, acierto);
      },
      alPulsarImagen() {},
    },
    // No ball shows: the pupil clicks the place named on the bare picture. Right
    // within the lesson's tolerance, in picture pixels, and no nearer another point;
    // exactly half way counts for the point asked.
    mapaMudo: {
      nombre: 'Mapa mudo',
      empieza() {
        for (const m of marcadores) m.hidden = true;
      },
      pregunta(k) {
        cartel.textContent = test.nombres[k];
      },
      alPulsarMarcador() {},
      alPulsarImagen(x, y) {
        if (test.terminado) return;
        // A click while the banner says where the last place was only brings the question back.
        if (temporizadorRumbo) {
          terminaRumbo();
          return;
        }
        const puntos = imagenActual.puntos;
        const preguntado = test.actual;
        const tolerancia = imagenActual.tolerancia > 0 ? imagenActual.tolerancia : TOLERANCIA_POR_DEFECTO;
        const { acierto, pulsado, distancia, lugar } = veredictoMapaMudo(puntos, preguntado, x, y, tolerancia);
        puntosAmarillos();
        for (const m of marcadores) m.hidden = true;
        test.responde(pulsado < 0 ? '' : puntos[pulsado].nombre, acierto, distancia);
        // An area shows itself, blue or red, in place of its ball.
        if (puntos[preguntado].zona) muestraZona(puntos[preguntado].zona, acierto);
        else marcadores[preguntado].hidden = false;
        pintaMarcador(preguntado, acierto ? leccion.bolas.azul : leccion.bolas.roja);
        if (!acierto) senalaFallo(preguntado, [x, y], lugar);
        respondida(preguntado, acierto);
        if (!acierto && !test.terminado && puntos[preguntado].zona) muestraRumbo(rumboDe(lugar[0] - x, lugar[1] - y));
      },
    },
    // One ball shows at a time, ringed, and the pupil types its name.
    escribirNombre: {
      nombre: 'Escribir nombre',
      empieza() {
        $('marcoRespuesta').hidden = false;
      },
      pregunta(k) {
        cartel.textContent = '{{¿Qué punto es este?}}';
        marcadores.forEach((m, i) => {
          m.hidden = i !== k;
        });
        pintaMarcador(k, leccion.bolas.amarilla);
        anilla(k);
        cajaRespuesta.disabled = false;
        cajaRespuesta.focus({ preventScroll: true });
      },
      alPulsarMarcador() {},
      alPulsarImagen() {},
      alEscribir(escrito) {
        if (test.terminado || escrito === '') return;
        const preguntado = test.actual;
        const nombre = test.nombres[preguntado];
        const { acierto } = test.responde(escrito, mismoNombre(escrito, nombre));
        // The right spelling stays until the next answer.
        rotuloSolucion.textContent = nombre;
        rotuloSolucion.className = acierto ? 'acierto' : 'fallo';
        rotuloSolucion.title = acierto ? '{{Acierto}}' : '{{Así se escribe}}';
        rotuloSolucion.hidden = false;
        cajaRespuesta.value = '';
        respondida(preguntado, acierto);
      },
    },
  };
  const NOMBRES_DE_FORMA = { 'Con marcas': 'conMarcas', 'Mapa mudo': 'mapaMudo', 'Escribir nombre': 'escribirNombre' };
  const selectorForma = $('selectorForma');
  selectorForma.value = NOMBRES_DE_FORMA[almacen.lee('brisoll-forma')] ? almacen.lee('brisoll-forma') : 'Con marcas';
  let formaDePreguntar = formasDePreguntar[NOMBRES_DE_FORMA[selectorForma.value]];
  selectorForma.addEventListener('change', () => {
    almacen.escribe('brisoll-forma', selectorForma.value);
    if (!test) formaDePreguntar = formasDePreguntar[NOMBRES_DE_FORMA[selectorForma.value]];
    muestraRepaso();
  });

  // After every answer: the counters, the owl, the answer kept for the schedule, the
  // verdict said to a screen reader with the next question.
  function respondida(preguntado, acierto, noLoSabia) {
    memoriaDeImagen(test.imagen).respuestas.push([test.nombres[preguntado], formaDePreguntar.nombre, ahora(),
      acierto ? 1 : 0]);
    guardaMemoria(test.imagen);
    muestraCifras();
    muestraBuho(acierto);
    const palabra = acierto ? '{{Acierto}}' : (noLoSabia ? formato('{{No lo sabías. Era %1}}',
      test.nombres[preguntado]) : '{{Fallo}}');
    const veredicto = formato('{{%1. %2 aciertos de %3.}}', palabra, test.aciertos, test.numPregunta);
    siguientePregunta();
    anuncio.textContent = veredicto + ' ' + (test.terminado
      ? formato('{{Fin del test. %1 aciertos de %2, %3 por ciento.}}', test.aciertos, test.numPregunta, test.porcentaje)
      : formato('{{Pregunta %1: %2}}', test.numPregunta, cartel.textContent));
  }

  // "No lo sé", by its button or "?", in every way of asking: the point shown as a
  // miss shows it, a miss in the score and for the schedule, told apart in the results.
  function noLoSe() {
    if (!test || test.terminado || test.actual < 0) return;
    const preguntado = test.actual;
    const nombre = test.nombres[preguntado];
    puntosAmarillos();
    ocultaRotuloFallado();
    test.noLoSe();
    if (formaDePreguntar === formasDePreguntar.mapaMudo) {
      for (const m of marcadores) m.hidden = true;
      marcadores[preguntado].hidden = false;
    }
    if (formaDePreguntar === formasDePreguntar.escribirNombre) {
      rotuloSolucion.textContent = nombre;
      rotuloSolucion.className = 'fallo';
      rotuloSolucion.title = '{{Así se escribe}}';
      rotuloSolucion.hidden = false;
      cajaRespuesta.value = '';
    }
    pintaMarcador(preguntado, leccion.bolas.roja);
    senalaFallo(preguntado);
    respondida(preguntado, false, true);
  }
  $('botonNoLoSe').addEventListener('click', noLoSe);

  function siguientePregunta() {
    const k = test.siguiente();
    if (k >= 0) {
      formaDePreguntar.pregunta(k);
      $('cifraPregunta').textContent = String(test.numPregunta);
      return;
    }
    cartel.textContent = TEST_FINALIZADO;
    anilla(-1);
    cajaRespuesta.disabled = true;
    $('botonNoLoSe').disabled = true;
    if (test.respuestas.length > 0) {
      anotaEjecucion();
      informaPlataforma();
      muestraResultados();
      $('botonVerResultados').hidden = false;
    }
  }

  function empiezaTest(orden) {
    if (casillaBuho.checked) muestraBuho(true);
    formaDePreguntar = formasDePreguntar[NOMBRES_DE_FORMA[selectorForma.value]];
    test = new Test(imagenActual.puntos.map((p) => p.nombre), orden);
    test.imagen = imagenActual;
    test.repaso = Boolean(orden);
    puntosAmarillos();
    anilla(-1);
    imagenActual.puntos.forEach((p, i) => {
      marcadores[i].hidden = esEnlace(p.nombre);
    });
    $('marcoRespuesta').hidden = true;
    rotuloSolucion.hidden = true;
    cajaRespuesta.value = '';
    formaDePreguntar.empieza();
    $('cifraSegundos').textContent = '0';
    $('botonVerResultados').hidden = true;
    $('botonNoLoSe').disabled = false;
    muestraCifras();
    $('panelTest').hidden = false;
    $('botonTest').hidden = true;
    selectorForma.disabled = true;
    // During a test the verdict and the next question are said together.
    cartel.setAttribute('aria-live', 'off');
    muestraRepaso();
    siguientePregunta();
    anuncio.textContent = formato('{{Pregunta %1: %2}}', test.numPregunta, cartel.textContent);
  }

  function terminaTest() {
    puntosAmarillos();
    anilla(-1);
    porcentajeAnterior = test.porcentaje;
    test = null;
    cartel.textContent = '';
    $('panelTest').hidden = true;
    $('botonTest').hidden = false;
    selectorForma.disabled = false;
    cartel.setAttribute('aria-live', 'polite');
    for (const m of marcadores) m.hidden = false;
    muestraRepaso();
  }

  function reiniciaTest() {
    porcentajeAnterior = test.porcentaje;
    empiezaTest(test.repaso ? repasoDe(imagenActual, formaDePreguntar.nombre).orden : undefined);
  }

  setInterval(() => {
    if (!test || cartel.textContent === TEST_FINALIZADO) return;
    test.tic();
    $('cifraSegundos').textContent = String(test.segundos);
  }, 1000);

  cajaRespuesta.addEventListener('keydown', (e) => {
    // Only in an empty box: "?" may end a name typed in full.
    if (e.key === '?' && cajaRespuesta.value === '' && !e.isComposing) {
      e.preventDefault();
      noLoSe();
      return;
    }
    if (e.key !== 'Enter' || e.isComposing) return;
    e.preventDefault();
    if (test && formaDePreguntar.alEscribir) formaDePreguntar.alEscribir(cajaRespuesta.value.trim());
  });

  // ---- Review at home: what is due today in the chosen way of asking ----

  function muestraRepaso() {
    const linea = $('lineaRepaso');
    if (test || !imagenActual) {
      linea.hidden = true;
      return;
    }
    const { vencidos } = repasoDe(imagenActual, selectorForma.value);
    linea.hidden = vencidos.length === 0;
    $('cuentaRepaso').textContent = formato('{{Para repasar hoy: %1}}', vencidos.length);
  }

  // ---- The pupil's name, asked once ----

  let alumno = almacen.lee('brisoll-alumno') || '';
  const dialogoNombre = $('dialogoNombre');
  const cajaAlumno = $('cajaAlumno');
  let alAceptarNombre = null;

  // At most as many UTF-16 units as the program reads, cut between whole
  // characters: half a character would change the name the code is computed on.
  const LARGO_MAXIMO_ALUMNO = 100;
  function nombreLimpio(texto) {
    // Lone surrogates cannot be written as the UTF-8 that the code is computed on.
    const limpio = texto.replace(/[\ud800-\udfff]/gu, '').trim();
    // Whole letters with their accents where the browser can tell them, else whole code points.
    const caracteres = typeof Intl.Segmenter === 'function'
      ? Array.from(new Intl.Segmenter(undefined, { granularity: 'grapheme' }).segment(limpio), (s) => s.segment)
      : Array.from(limpio);
    let cortado = '';
    for (const caracter of caracteres) {
      if (cortado.length + caracter.length > LARGO_MAXIMO_ALUMNO) break;
      cortado += caracter;
    }
    return cortado.trim();
  }

  // Inside a learning platform the pupil is the one it names, and the score goes to
  // its grade book.
  const plataforma = creaPlataforma(typeof leccion.aprobado === 'number' ? leccion.aprobado : 50,
    $('avisoPlataforma'));
  if (plataforma && nombreLimpio(plataforma.alumno)) alumno = nombreLimpio(plataforma.alumno);
  if (plataforma) window.addEventListener('pagehide', () => plataforma.termina());

  function aceptaNombre() {
    const nombre = nombreLimpio(cajaAlumno.value);
    if (!nombre) {
      cajaAlumno.focus();
      return;
    }
    alumno = nombre;
    almacen.escribe('brisoll-alumno', alumno);
    dialogoNombre.close();
    if (alAceptarNombre) alAceptarNombre();
  }
  $('botonAceptarNombre').addEventListener('click', aceptaNombre);
  cajaAlumno.addEventListener('keydown', (e) => {
    if (e.key === 'Enter') {
      e.preventDefault();
      aceptaNombre();
    }
  });

  function conNombre(accion) {
    if (alumno) {
      accion();
      return;
    }
    alAceptarNombre = accion;
    cajaAlumno.value = '';
    dialogoNombre.showModal();
  }

  $('botonTest').addEventListener('click', () => conNombre(() => empiezaTest()));
  $('botonRepaso').addEventListener('click', () =>
    conNombre(() => empiezaTest(repasoDe(imagenActual, selectorForma.value).orden)));
  $('botonReiniciarTest').addEventListener('click', reiniciaTest);
  $('botonTerminarTest').addEventListener('click', terminaTest);

  // ---- Results: the list, the file and its code ----

  const dialogoResultados = $('dialogoResultados');
  let resultado = null;
  let imagenDelResultado = null;

  const cuenta = (n, singular, plural) => formato(n === 1 ? singular : plural, n);
  const ROTULOS_DE_FORMA = { 'Con marcas': '{{Con marcas}}', 'Mapa mudo': '{{Mapa mudo}}',
    'Escribir nombre': '{{Escribir nombre}}' };

  // The run just finished, kept with the others not yet saved in a file.
  function anotaEjecucion() {
    const ejecucion = {
      formato: 'brisoll-resultados',
      version: 1,
      imagen: test.imagen.archivo,
      huella: test.imagen.huella,
      alumno,
      modo: formaDePreguntar.nombre,
      fecha: new Date(ahora()).toISOString(),
      preguntas: test.numPregunta,
      aciertos: test.aciertos,
      porcentaje: test.porcentaje,
      segundos: test.segundos,
      respuestas: test.respuestas.slice(),
      repaso: test.repaso,
    };
    if (formaDePreguntar === formasDePreguntar.mapaMudo) {
      ejecucion.tolerancia = test.imagen.tolerancia > 0 ? test.imagen.tolerancia : TOLERANCIA_POR_DEFECTO;
    }
    ejecucion.codigo = codigoDe(ejecucion);
    const memoria = memoriaDeImagen(test.imagen);
    memoria.pendientes.push(ejecucion);
    // A file the program still reads, whatever the runs a pupil never saved.
    memoria.pendientes.splice(0, memoria.pendientes.length - EJECUCIONES_POR_ARCHIVO);
    guardaMemoria(test.imagen);
    resultado = { ...ejecucion, ejecuciones: memoria.pendientes.slice() };
    imagenDelResultado = test.imagen;
  }

  function informaPlataforma() {
    if (!plataforma) return;
    const tipo = formaDePreguntar === formasDePreguntar.escribirNombre ? 'fill-in' : 'performance';
    let antes = 0;
    plataforma.informa(test.porcentaje, test.respuestas.map((r) => {
      const segundos = r.segundo - antes;
      antes = r.segundo;
      return { id: r.pregunta, tipo, respuesta: r.respuesta, acierto: r.acierto, segundos };
    }));
  }

  function muestraResultados() {
    $('tituloResultados').textContent =
      formato('{{Resultados de %1: %2 de %3 aciertos}}', alumno, test.aciertos, test.numPregunta);
    $('formaResultados').textContent = ROTULOS_DE_FORMA[resultado.modo] +
      (test.repaso ? ' · {{Repaso}}' : '');
    $('resumenResultados').textContent = formato('{{%1 de %2 (%3 %) en %4}}',
      cuenta(test.aciertos, '{{%1 acierto}}', '{{%1 aciertos}}'), test.numPregunta, test.porcentaje,
      cuenta(test.segundos, '{{%1 segundo}}', '{{%1 segundos}}'));
    const lista = $('listaRespuestas');
    lista.replaceChildren();
    let antes = 0;
    for (const r of test.respuestas) {
      const li = document.createElement('li');
      const dada = r.respuesta === '' ? '{{(nada)}}' : r.respuesta;
      const segundos = r.segundo - antes;
      if (r.noLoSabia) {
        li.textContent = formato('{{%1: no lo sabía (%2 s)}}', r.pregunta, segundos);
      } else if (r.distancia !== undefined) {
        const pixeles = Math.round(r.distancia);
        li.textContent = r.acierto ? formato('{{%1: acierto (%2 s, a %3 px)}}', r.pregunta, segundos, pixeles)
          : formato('{{%1: fallo, %2 (%3 s, a %4 px)}}', r.pregunta, dada, segundos, pixeles);
      } else {
        li.textContent = r.acierto ? formato('{{%1: acierto (%2 s)}}', r.pregunta, segundos)
          : formato('{{%1: fallo, %2 (%3 s)}}', r.pregunta, dada, segundos);
      }
      li.className = r.acierto ? 'acierto' : (r.noLoSabia ? 'noLoSabia' : 'fallo');
      antes = r.segundo;
      lista.appendChild(li);
    }
    $('codigoResultados').textContent = formato('{{Código de verificación: %1}}', resultado.codigo);
    $('avisoGuardado').hidden = true;
    dialogoResultados.showModal();
  }

  // Letters, digits, spaces and dashes of any script; anything else could make the
  // name an unsafe path on the computer it is saved to.
  const paraNombreDeArchivo = (texto) => texto.replace(/[^\p{L}\p{N} _-]/gu, '_').slice(0, 60);

  $('botonGuardarResultados').addEventListener('click', () => {
    const base = imagenDelResultado.archivo.replace(/\.[^.]*$/, '');
    const nombre = `${paraNombreDeArchivo('{{resultados}}')} ${paraNombreDeArchivo(resultado.alumno)} ` +
      `${paraNombreDeArchivo(base)} ${resultado.fecha.slice(0, 10)}.json`;
    const archivo = new Blob([JSON.stringify(resultado, null, 1)], { type: 'application/json' });
    const enlace = document.createElement('a');
    enlace.href = URL.createObjectURL(archivo);
    enlace.download = nombre;
    document.body.appendChild(enlace);
    enlace.click();
    enlace.remove();
    setTimeout(() => URL.revokeObjectURL(enlace.href), 60000);
    // The runs in this file need not go in the next.
    const memoria = memoriaDeImagen(imagenDelResultado);
    const guardadas = new Set(resultado.ejecuciones.map((e) => e.codigo + e.fecha));
    memoria.pendientes = memoria.pendientes.filter((e) => !guardadas.has(e.codigo + e.fecha));
    guardaMemoria(imagenDelResultado);
    $('nombreGuardado').textContent = formato('{{Guardado como «%1».}}', nombre);
    $('avisoGuardado').hidden = false;
  });
  $('botonCerrarResultados').addEventListener('click', () => dialogoResultados.close());
  // A list closed before its file was saved can be opened again until the next test.
  $('botonVerResultados').addEventListener('click', () => dialogoResultados.showModal());

  // ---- Mouse, touch and keys ----

  const punteros = new Map();
  let arrastrado = false;
  let distanciaPinza = 0;
  let tipoDePuntero = 'mouse';

  const enLaVista = (e) => {
    const caja = vista.getBoundingClientRect();
    return [e.clientX - caja.left, e.clientY - caja.top];
  };
  const margenDe = (tipo) => (tipo === 'touch' ? ALCANCE_DEDO - RADIO_BOLA : MARGEN_RATON);

  vista.addEventListener('pointerdown', (e) => {
    punteros.set(e.pointerId, { x: e.clientX, y: e.clientY, x0: e.clientX, y0: e.clientY });
    tipoDePuntero = e.pointerType;
    arrastrado = false;
    if (punteros.size === 2) {
      const [a, b] = [...punteros.values()];
      distanciaPinza = Math.hypot(a.x - b.x, a.y - b.y);
    }
    // Under a finger, the ball the tap will answer is ringed while it is down.
    const eligeBola = !test || formaDePreguntar === formasDePreguntar.conMarcas;
    if (e.pointerType === 'touch' && punteros.size === 1 && eligeBola) anilla(bolaEn(...enLaVista(e), margenDe('touch')));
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
    if (!(test && formaDePreguntar === formasDePreguntar.escribirNombre)) anilla(-1);
  };
  vista.addEventListener('pointerup', sueltaPuntero);
  vista.addEventListener('pointercancel', sueltaPuntero);

  // A click or a tap on the picture: the nearest ball's, or a place on a blank map.
  // The keyboard's click on a marker is the marker's own; the second click of a
  // double click and a drag are no answer.
  vista.addEventListener('click', (e) => {
    if (e.detail === 0 || e.detail > 1 || arrastrado || e.button !== 0) return;
    const [x, y] = enLaVista(e);
    if (test && formaDePreguntar === formasDePreguntar.mapaMudo) {
      formaDePreguntar.alPulsarImagen((x - origenX) / zoom, (y - origenY) / zoom);
      return;
    }
    const i = bolaEn(x, y, margenDe(tipoDePuntero));
    if (i >= 0) alPulsarMarcador(i);
  });

  vista.addEventListener('wheel', (e) => {
    e.preventDefault();
    const caja = vista.getBoundingClientRect();
    cambiaZoom(zoom * Math.pow(2, -Math.sign(e.deltaY) / 4), e.clientX - caja.left, e.clientY - caja.top);
  }, { passive: false });

  document.addEventListener('keydown', (e) => {
    if (document.querySelector('dialog[open]') || e.target === cajaRespuesta || e.target === selectorForma) return;
    const paso = 60;
    const acciones = {
      '+': () => amplia(1),
      '=': () => amplia(1),
      '-': () => amplia(-1),
      0: () => cambiaZoom(1, ...centroVista()),
      9: ajustaALaVista,
      '?': noLoSe,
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

  // Only a page written for the browser tests opens these to them.
  if (leccion.pruebas === true) {
    window.pruebasDePagina = {
      mismoNombre,
      // The verdict on a click at (x, y) of the picture on show for the point named.
      veredictoMapaMudo(nombre, x, y) {
        const puntos = imagenActual.puntos;
        const k = puntos.findIndex((p) => p.nombre === nombre);
        const tolerancia = imagenActual.tolerancia > 0 ? imagenActual.tolerancia : TOLERANCIA_POR_DEFECTO;
        const { acierto, pulsado } = veredictoMapaMudo(puntos, k, x, y, tolerancia);
        return { acierto, pulsado: pulsado < 0 ? null : puntos[pulsado].nombre };
      },
      rumboDe,
      repite,
      vence,
      recuerdoEl,
      adelantaReloj(dias) {
        desfaseDelReloj += dias * DIA;
        muestraRepaso();
      },
    };
  }

  muestraImagen(0);
})();
