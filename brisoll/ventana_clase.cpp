// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/ventana_clase.h"

#include "brisoll/preferencias.h"
#include "brisoll/texto.h"
#include "hojas/page.h"
#include "toolkit/services.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QSaveFile>
#include <algorithm>

namespace brisoll {

namespace {

const QColor FondoAcierto(0xc8, 0xe6, 0xc9);
const QColor LetraAcierto(0x1b, 0x5e, 0x20);
const QColor FondoFallo(0xff, 0xcd, 0xd2);
const QColor LetraFallo(0xb7, 0x1c, 0x1c);
const QColor FondoMixto(0xff, 0xe0, 0xb2);
const QColor LetraMixto(0x8a, 0x3c, 0x00);
const QColor FondoSinPreguntar(0xf2, 0xf2, 0xf2);
const QColor LetraSinPreguntar(0x70, 0x70, 0x70);

const QString ClaveAncho = QStringLiteral("VentanaClase/Ancho");
const QString ClaveAlto = QStringLiteral("VentanaClase/Alto");

// The smallest the window lets its grid and buttons become, in twips.
constexpr double AnchoMinimo = 9000;
constexpr double AltoMinimo = 6000;
constexpr double AnchoLista = 3900;

QString tasa(int porcentaje) { return porcentaje < 0 ? QStringLiteral("–") : Texto::tr("%1 %").arg(porcentaje); }

}  // namespace

VentanaInformeDeImportacion::VentanaInformeDeImportacion() : tk::Form(QStringLiteral("VentanaInformeDeImportacion")) {
  setCaption(Texto::tr("Importar Resultados"));
  setBorder(FixedDialog);
  setClientSize(7200, 4800);
  rotuloResumen.setGeometry(120, 120, 6960, 480);
  textoInforme.setGeometry(120, 660, 6960, 3420);
  textoInforme.setReadOnly(true);
  textoInforme.setAccessibleDescription(Texto::tr("Lo que ha sido de cada archivo. Se puede seleccionar y copiar."));
  botonCopiar.setGeometry(3780, 4260, 1560, 375);
  botonCopiar.setCaption(Texto::tr("Copiar"));
  botonCopiar.setToolTip(Texto::tr("Copia el informe entero para pegarlo en otro programa."));
  botonAceptar.setGeometry(5520, 4260, 1560, 375);
  botonAceptar.setCaption(Texto::tr("Aceptar"));
  setTabOrder({&textoInforme, &botonCopiar, &botonAceptar});
  botonCopiar.onClick = [this] {
    QGuiApplication::clipboard()->setText(rotuloResumen.caption() + QLatin1Char('\n') + textoInforme.text());
  };
  botonAceptar.onClick = [this] { hide(); };
}

void VentanaInformeDeImportacion::muestra(const paginaweb::InformeDeImportacion& informe) {
  if (!informe.errorHistorial.isEmpty()) {
    rotuloResumen.setCaption(Texto::tr("No se ha podido guardar ningún resultado en el historial."));
    textoInforme.setText(informe.errorHistorial);
  } else {
    rotuloResumen.setCaption(Texto::tr("Resultados nuevos: %1. Ya importados antes: %2. Archivos no importados: %3.")
                                 .arg(informe.nuevas)
                                 .arg(informe.repetidas)
                                 .arg(informe.rechazados.size()));
    textoInforme.setText(informe.rechazados.isEmpty() ? Texto::tr("Todos los archivos se han leído bien.")
                                                      : informe.rechazados.join(QLatin1Char('\n')));
  }
  setModal(true);
  centre();
  show();
  activate();
  botonAceptar.setFocus();
}

VentanaClase::VentanaClase() : tk::Form(QStringLiteral("VentanaClase")) {
  setCaption(Texto::tr("La clase"));
  setBorder(Sizable, /*minButton=*/true, /*maxButton=*/true);
  setClientSize(13500, 8700);
  rotuloCuenta.setCaption(Texto::tr("Cada casilla cuenta:"));
  opcionPrimero.setCaption(Texto::tr("Primer intento"));
  opcionPrimero.setToolTip(Texto::tr("Lo que cada alumno respondió la primera vez: lo que sabía."));
  opcionUltimo.setCaption(Texto::tr("Último intento"));
  opcionUltimo.setToolTip(Texto::tr("Lo que cada alumno respondió la última vez: lo que ha aprendido."));
  opcionTodos.setCaption(Texto::tr("Todos los intentos"));
  opcionTodos.setToolTip(Texto::tr("Cuántas veces acertó y falló cada alumno cada punto."));
  opcionPrimero.setValue(true);
  rotuloRejilla.setCaption(Texto::tr("Alumnos y puntos: los puntos más fallados a la izquierda"));
  rejilla.setCaption(rotuloRejilla.caption());
  rejilla.setAccessibleDescription(
      Texto::tr("Una fila por alumno, de menor a mayor porcentaje; una columna por punto. ✓ acierto, ✗ fallo, – no "
                "preguntado. Las flechas mueven de casilla en casilla."));
  rotuloFallos.setCaption(Texto::tr("Elige un punto para ver quién lo falla"));
  listaFallos.setNamedBy(rotuloFallos);
  listaFallos.setAccessibleDescription(Texto::tr("Los alumnos que fallan el punto elegido y lo que pulsaron."));
  botonVerEnImagen.setCaption(Texto::tr("Ver en la imagen"));
  botonVerEnImagen.setToolTip(Texto::tr("La imagen con cada punto del color de lo que la clase lo falla."));
  botonExportar.setCaption(Texto::tr("Exportar CSV"));
  botonExportar.setToolTip(
      Texto::tr("Guarda la tabla para una hoja de cálculo o para importar las notas en una plataforma."));
  botonImprimir.setCaption(Texto::tr("Imprimir"));
  botonImprimir.setToolTip(Texto::tr("Imprime o guarda en PDF la tabla de la clase."));
  botonCerrar.setCaption(Texto::tr("Cerrar"));
  setTabOrder({&opcionPrimero, &opcionUltimo, &opcionTodos, &rejilla, &listaFallos, &botonVerEnImagen, &botonExportar,
               &botonImprimir, &botonCerrar});

  opcionPrimero.onClick = [this] { cuenta(paginaweb::Intento::Primero); };
  opcionUltimo.onClick = [this] { cuenta(paginaweb::Intento::Ultimo); };
  opcionTodos.onClick = [this] { cuenta(paginaweb::Intento::Todos); };
  rejilla.onCurrentChanged = [this] { alCambiarCelda(); };
  botonVerEnImagen.onClick = [this] { verEnImagen(); };
  botonExportar.onClick = [this] { exportaCsv(); };
  botonImprimir.onClick = [this] { imprime(); };
  botonCerrar.onClick = [this] { hide(); };
  onResize = [this] {
    coloca();
    if (!visible()) return;
    preferencias().setValue(ClaveAncho, clientWidth());
    preferencias().setValue(ClaveAlto, clientHeight());
  };
  acceptDroppedFiles([this](const QStringList& rutas) {
    if (historia_) importa(rutas);
  });
  coloca();
}

void VentanaClase::coloca() {
  const double ancho = std::max(clientWidth(), AnchoMinimo);
  const double alto = std::max(clientHeight(), AltoMinimo);
  rotuloCuenta.setGeometry(120, 150, 1800, 255);
  opcionPrimero.setGeometry(1980, 120, 1800, 300);
  opcionUltimo.setGeometry(3840, 120, 1800, 300);
  opcionTodos.setGeometry(5700, 120, 2200, 300);
  const double anchoRejilla = ancho - AnchoLista - 360;
  rotuloRejilla.setGeometry(120, 540, anchoRejilla, 255);
  rejilla.setGeometry(120, 840, anchoRejilla, alto - 840 - 615);
  rotuloFallos.setGeometry(ancho - AnchoLista - 120, 540, AnchoLista, 255);
  listaFallos.setGeometry(ancho - AnchoLista - 120, 840, AnchoLista, alto - 840 - 615);
  const double y = alto - 495;
  double x = ancho - 120;
  for (tk::Button* b : {&botonCerrar, &botonImprimir, &botonExportar, &botonVerEnImagen}) {
    const double w = b == &botonVerEnImagen ? 2100 : 1560;
    x -= w;
    b->setGeometry(x, y, w, 375);
    x -= 120;
  }
}

void VentanaClase::abre(historial::Historial& historia, const QString& imagen, const QStringList& nombres) {
  historia_ = &historia;
  imagen_ = QFileInfo(imagen).absoluteFilePath();
  nombres_ = nombres;
  relee();
  if (!tamanoLeido_) {
    tamanoLeido_ = true;
    bool anchoBien = false;
    bool altoBien = false;
    const double ancho = preferencias().value(ClaveAncho).toDouble(&anchoBien);
    const double alto = preferencias().value(ClaveAlto).toDouble(&altoBien);
    if (anchoBien && altoBien && ancho >= AnchoMinimo && alto >= AltoMinimo) setClientSize(ancho, alto);
    const QRectF area = tk::services().availableAreaTwips();
    if (!liesWithin(area)) fitInto(area);
    centre();
  }
  show();
  activate();
  rejilla.setFocus();
}

void VentanaClase::relee() {
  const QList<historial::EjecucionDeAlumno> ejecuciones =
      historia_->ejecucionesDeAlumnos(imagen_, historial::huellaDe(nombres_));
  modelo_ = std::make_unique<paginaweb::RejillaDeClase>(ejecuciones, nombres_, paginaweb::posicionesDePuntos(imagen_));
  setCaption(Texto::tr("La clase: %1").arg(QFileInfo(imagen_).fileName()));
  const paginaweb::Intento intento = opcionUltimo.value()  ? paginaweb::Intento::Ultimo
                                     : opcionTodos.value() ? paginaweb::Intento::Todos
                                                           : paginaweb::Intento::Primero;
  modelo_->cuenta(intento);
  llenaRejilla();
  if (mapa.visible()) verEnImagen();
}

void VentanaClase::cuenta(paginaweb::Intento intento) {
  if (!modelo_ || modelo_->intento() == intento) return;
  modelo_->cuenta(intento);
  llenaRejilla();
  if (mapa.visible()) verEnImagen();
}

void VentanaClase::llenaRejilla() {
  const paginaweb::RejillaDeClase& m = *modelo_;
  QStringList columnas;
  for (int c = 0; c < m.columnas().size(); ++c)
    columnas << m.columnas()[c].nombre + QLatin1Char('\n') + tasa(m.tasaDeFallo(c));
  QStringList filas;
  QList<QList<tk::GridCell>> celdas;
  filas.reserve(m.filas().size());
  celdas.reserve(m.filas().size());
  for (int f = 0; f < m.filas().size(); ++f) {
    filas << paginaweb::nombreAislado(m.filas()[f].nombre) + QStringLiteral("  ") + tasa(m.porcentaje(f));
    QList<tk::GridCell> fila;
    fila.reserve(m.columnas().size());
    for (int c = 0; c < m.columnas().size(); ++c) {
      const paginaweb::CeldaDeClase& celda = m.celda(f, c);
      tk::GridCell g{m.simbolo(f, c), FondoSinPreguntar, LetraSinPreguntar, m.lectura(f, c)};
      if (celda.preguntada() && celda.fallos == 0) {
        g.back = FondoAcierto;
        g.fore = LetraAcierto;
      } else if (celda.preguntada() && celda.aciertos == 0) {
        g.back = FondoFallo;
        g.fore = LetraFallo;
      } else if (celda.preguntada()) {
        g.back = FondoMixto;
        g.fore = LetraMixto;
      }
      fila.append(g);
    }
    celdas.append(fila);
  }
  rejilla.setTable(columnas, filas, celdas);
  if (rejilla.currentColumn() < 0 && !celdas.isEmpty() && !columnas.isEmpty()) rejilla.setCurrentCell(0, 0);
  const bool hay = !m.filas().isEmpty();
  botonExportar.setEnabled(hay);
  botonImprimir.setEnabled(hay);
  botonVerEnImagen.setEnabled(hay);
}

void VentanaClase::alCambiarCelda() {
  const int columna = rejilla.currentColumn();
  if (!modelo_ || columna < 0 || columna >= modelo_->columnas().size()) {
    rotuloFallos.setCaption(Texto::tr("Elige un punto para ver quién lo falla"));
    listaFallos.clear();
    return;
  }
  const QString punto = modelo_->columnas()[columna].nombre;
  rotuloFallos.setCaption(Texto::tr("Quién falla «%1»:").arg(punto));
  QStringList lineas = modelo_->fallosDe(columna);
  if (lineas.isEmpty())
    lineas << (modelo_->tasaDeFallo(columna) < 0 ? Texto::tr("Nadie ha respondido este punto.")
                                                 : Texto::tr("Nadie lo ha fallado."));
  listaFallos.setItems(lineas);
}

paginaweb::InformeDeImportacion VentanaClase::importa(const QStringList& archivos) {
  paginaweb::InformeDeImportacion hecho;
  if (!historia_) return hecho;
  const QStringList todos = paginaweb::archivosDeResultados(archivos);
  if (todos.isEmpty()) {
    hecho.rechazados << Texto::tr("Ninguno de los archivos elegidos es un archivo de resultados (.json).");
  } else {
    hecho = paginaweb::importaResultados(*historia_, imagen_, nombres_, todos);
  }
  if (hecho.nuevas > 0 && onNuevosResultados) onNuevosResultados();
  relee();
  show();
  activate();
  informe.muestra(hecho);
  return hecho;
}

void VentanaClase::exportaCsv() {
  if (!modelo_) return;
  const QFileInfo info(imagen_);
  auto nombre = tk::services().saveFileDialog(
      {Texto::tr("Hojas de cálculo (*.csv)|*.csv|"),
       info.dir().filePath(Texto::tr("Clase de %1.csv").arg(info.completeBaseName())), Texto::tr("Exportar CSV")});
  if (!nombre) return;
  if (QFileInfo(*nombre).suffix().isEmpty()) *nombre += QStringLiteral(".csv");
  QSaveFile archivo(*nombre);
  if (!archivo.open(QIODevice::WriteOnly) || archivo.write(modelo_->csv()) < 0 || !archivo.commit()) {
    tk::MsgBox(Texto::tr("No se ha podido guardar «%1»: %2").arg(*nombre, archivo.errorString()), tk::Buttons::Ok,
               tk::Icon::Exclamation);
    return;
  }
}

void VentanaClase::verEnImagen() {
  if (!modelo_) return;
  QList<PuntoDeMapa> puntos;
  const QHash<QString, QPointF> sitios = paginaweb::posicionesDePuntos(imagen_);
  for (int c = 0; c < modelo_->columnas().size(); ++c) {
    const QString& nombre = modelo_->columnas()[c].nombre;
    if (sitios.contains(nombre)) puntos.append({nombre, sitios.value(nombre), modelo_->tasaDeFallo(c)});
  }
  mapa.muestra(imagen_, puntos);
}

void VentanaClase::imprime() {
  if (!modelo_) return;
  const paginaweb::RejillaDeClase& m = *modelo_;
  const QString titulo = Texto::tr("La clase: %1").arg(QFileInfo(imagen_).fileName());
  const QString cuenta = opcionUltimo.value()  ? opcionUltimo.caption()
                         : opcionTodos.value() ? opcionTodos.caption()
                                               : opcionPrimero.caption();
  tk::services().print(titulo, [&](QPagedPaintDevice& dispositivo) {
    // A wide class goes across the page.
    if (m.columnas().size() > 12) dispositivo.setPageOrientation(QPageLayout::Landscape);
    hojas::Pagina pagina(dispositivo);
    QPainter& pintor = pagina.pintor();
    const QFont letra = hojas::Pagina::letra(8);
    const QFont simbolos = hojas::Pagina::letra(9, true);
    const QRectF util = pagina.util();
    const double anchoNombre = std::min(50.0, util.width() / 4);
    const int columnas = static_cast<int>(m.columnas().size());
    const double anchoCelda = columnas ? std::clamp((util.width() - anchoNombre) / columnas, 3.0, 9.0) : 9.0;
    constexpr double AltoCabecera = 34;
    constexpr double AltoFila = 5.5;
    const double fin = util.bottom() - hojas::AlturaPie;
    int fila = 0;
    const int filas = static_cast<int>(m.filas().size());
    while (true) {
      double y = pagina.encabezado(titulo, Texto::tr("Cada casilla cuenta: %1").arg(cuenta));
      // The column names turned, to be read from below, as on screen.
      for (int c = 0; c < columnas; ++c) {
        const double x = util.left() + anchoNombre + c * anchoCelda;
        pintor.save();
        pintor.setFont(letra);
        pintor.translate(pagina.dispositivo(QPointF(x, y + AltoCabecera)));
        pintor.rotate(-90);
        const QString texto = m.columnas()[c].nombre + QStringLiteral("  ") + tasa(m.tasaDeFallo(c));
        const QRectF caja(pagina.dispositivo(1.0), 0, pagina.dispositivo(AltoCabecera - 2),
                          pagina.dispositivo(anchoCelda));
        pintor.drawText(caja, Qt::AlignLeft | Qt::AlignVCenter,
                        pintor.fontMetrics().elidedText(texto, Qt::ElideRight, static_cast<int>(caja.width())));
        pintor.restore();
      }
      y += AltoCabecera;
      pagina.linea({util.left(), y}, {util.left() + anchoNombre + columnas * anchoCelda, y});
      for (; fila < filas && y + AltoFila <= fin; ++fila, y += AltoFila) {
        pagina.texto(QRectF(util.left(), y + 0.6, anchoNombre - 1, AltoFila),
                     paginaweb::nombreAislado(m.filas()[fila].nombre) + QStringLiteral("  ") + tasa(m.porcentaje(fila)),
                     letra);
        for (int c = 0; c < columnas; ++c) {
          const paginaweb::CeldaDeClase& celda = m.celda(fila, c);
          const QRectF caja(util.left() + anchoNombre + c * anchoCelda, y, anchoCelda, AltoFila);
          const QColor fondo = !celda.preguntada()   ? FondoSinPreguntar
                               : celda.fallos == 0   ? FondoAcierto
                               : celda.aciertos == 0 ? FondoFallo
                                                     : FondoMixto;
          pintor.fillRect(pagina.dispositivo(caja.adjusted(0.2, 0.2, -0.2, -0.2)), fondo);
          pagina.texto(caja.adjusted(0, 0.6, 0, 0), m.simbolo(fila, c), simbolos, Qt::AlignHCenter);
        }
      }
      pagina.pie();
      if (fila >= filas) break;
      pagina.nueva();
    }
  });
}

}  // namespace brisoll
