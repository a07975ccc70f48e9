  // ---- A learning platform that plays the page as a SCORM 1.2 package ----

  // The platform's API object, up the chain of parent frames, then the opener's.
  // A frame of another origin cannot be read and counts as none.
  function buscaApi(ventana) {
    try {
      for (let subidas = 0; ventana && subidas < 10; subidas++) {
        if (ventana.API) return ventana.API;
        if (!ventana.parent || ventana.parent === ventana) break;
        ventana = ventana.parent;
      }
    } catch {
      // Another origin's frame.
    }
    return null;
  }

  // CMITimespan: HHHH:MM:SS.SS.
  function duracion(milisegundos) {
    const centesimas = Math.max(0, Math.round(milisegundos / 10));
    const horas = Math.min(9999, Math.floor(centesimas / 360000));
    const minutos = Math.floor(centesimas / 6000) % 60;
    const segundos = (centesimas % 6000) / 100;
    const dos = (n) => String(n).padStart(2, '0');
    return `${String(horas).padStart(4, '0')}:${dos(minutos)}:${segundos.toFixed(2).padStart(5, '0')}`;
  }

  // CMIIdentifier: printable ASCII with no space.
  const identificador = (texto) => texto.normalize('NFD').replace(/[\u0300-\u036f]/g, '')
    .replace(/[^\x21-\x7e]+/g, '_').slice(0, 250);

  // The platform's session, or null outside one: then the page is exactly the
  // page it is on its own. `aviso` is the line that tells the pupil of a failed
  // call; no failure stops the test.
  function creaPlataforma(aprobadoDeLaPagina, aviso) {
    let api = buscaApi(window);
    if (!api) {
      try {
        if (window.opener) api = buscaApi(window.opener);
      } catch {
        // An opener of another origin.
      }
    }
    if (!api) return null;
    const inicio = Date.now();

    function avisa(que) {
      let codigo = '';
      let texto = '';
      try {
        codigo = String(api.LMSGetLastError());
        texto = String(api.LMSGetErrorString(codigo));
      } catch {
        // An API that cannot say why.
      }
      aviso.textContent = formato('{{La plataforma no ha guardado %1 (error %2: %3). El test sigue.}}', que,
        codigo || '?', texto || '?');
      aviso.hidden = false;
    }
    // Each call as the platform answers it; a thrown error counts as a refusal.
    function llama(metodo, ...argumentos) {
      try {
        return String(api[metodo](...argumentos));
      } catch {
        return 'false';
      }
    }
    const pon = (elemento, valor) => {
      if (llama('LMSSetValue', elemento, String(valor)) !== 'true') avisa(elemento);
    };
    // A value the platform may not keep: nothing to tell the pupil when it has none.
    const lee = (elemento) => {
      const valor = llama('LMSGetValue', elemento);
      return llama('LMSGetLastError') === '0' ? valor : '';
    };

    if (llama('LMSInitialize', '') !== 'true') {
      avisa('{{el comienzo}}');
      return null;
    }
    // "Apellidos, Nombre", as platforms give it, reads "Nombre Apellidos".
    const dado = lee('cmi.core.student_name').trim();
    const partes = dado.split(',');
    const alumno = partes.length === 2 ? `${partes[1].trim()} ${partes[0].trim()}`.trim() : dado;
    const suyo = parseFloat(lee('cmi.student_data.mastery_score'));
    const aprobado = Number.isFinite(suyo) ? suyo : aprobadoDeLaPagina;
    const estado = lee('cmi.core.lesson_status');
    if (estado === '' || estado === 'not attempted') pon('cmi.core.lesson_status', 'incomplete');
    let siguiente = parseInt(lee('cmi.interactions._count'), 10) || 0;
    // The grade book keeps the best test of the attempt: practising more never lowers it.
    const previa = parseFloat(lee('cmi.core.score.raw'));
    let mejor = Number.isFinite(previa) ? previa : -1;
    let terminada = false;

    return {
      alumno,
      // A finished test: its score, and one interaction per question, each
      // { id, tipo, respuesta, acierto, segundos }.
      informa(porcentaje, preguntas) {
        if (terminada) return;
        if (porcentaje >= mejor) {
          mejor = porcentaje;
          pon('cmi.core.score.raw', porcentaje);
          pon('cmi.core.score.min', 0);
          pon('cmi.core.score.max', 100);
          pon('cmi.core.lesson_status', porcentaje >= aprobado ? 'passed' : 'failed');
        }
        pon('cmi.core.session_time', duracion(Date.now() - inicio));
        for (const p of preguntas) {
          const n = `cmi.interactions.${siguiente}.`;
          siguiente += 1;
          pon(n + 'id', identificador(p.id));
          pon(n + 'type', p.tipo);
          pon(n + 'student_response', p.respuesta.slice(0, 255));
          pon(n + 'result', p.acierto ? 'correct' : 'wrong');
          pon(n + 'latency', duracion(p.segundos * 1000));
        }
        if (llama('LMSCommit', '') !== 'true') avisa('{{los resultados}}');
      },
      termina() {
        if (terminada) return;
        pon('cmi.core.session_time', duracion(Date.now() - inicio));
        terminada = true;
        llama('LMSFinish', '');
      },
    };
  }
