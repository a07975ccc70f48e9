// SPDX-License-Identifier: GPL-3.0-or-later
#include "paginaweb/lesson_page.h"

#include "comun/bounded_read.h"
#include "comun/deffile.h"
#include "comun/lamina.h"
#include "comun/windows1252.h"
#include "historial/history.h"
#include "paginaweb/page_template.h"
#include "paginaweb/texto.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace paginaweb {

namespace {

// The largest picture a page takes in: the page carries it whole.
constexpr qint64 TamanoMaximoImagen = qint64{256} * 1024 * 1024;
// The largest text a point's link shows on the page.
constexpr qint64 TamanoMaximoTexto = qint64{16} * 1024 * 1024;

// Read from the first bytes, not the name: a PNG or any other content gives an empty type, which
// cargaImagen reports as an error.
QByteArray tipoDeImagen(const QByteArray& datos) {
  if (datos.startsWith("\xFF\xD8")) return QByteArrayLiteral("image/jpeg");
  if (datos.startsWith("GIF87a") || datos.startsWith("GIF89a")) return QByteArrayLiteral("image/gif");
  return {};
}

// The points as the program reads them, from the picture's targets.
QList<PuntoDePagina> puntosDe(const comun::Lamina& lamina) {
  // Every target becomes a point, unnamed and '*' ones included, with its area copied when it has
  // one.
  QList<PuntoDePagina> puntos;
  for (const comun::Objetivo& o : lamina.objetivos()) {
    PuntoDePagina punto;
    punto.nombre = o.nombre;
    punto.x = o.x;
    punto.y = o.y;
    if (const comun::Zona* zona = o.zona()) punto.zona = *zona;
    puntos.append(punto);
  }
  return puntos;
}

// The records of a definitions file up to the first damaged one.
QList<comun::FichaDef> leeDefiniciones(const QString& carpeta, const QString& nombre) {
  QList<comun::FichaDef> fichas;
  const QString ruta = comun::buscaArchivoSinMayusculas(carpeta, nombre);
  comun::LectorDef lector;
  // A missing file, or one that will not open, gives no records.
  if (ruta.isEmpty() || !lector.open(ruta)) return fichas;
  comun::FichaDef ficha;
  while (!lector.atEnd() && lector.next(ficha)) fichas.append(ficha);
  return fichas;
}

const comun::FichaDef* buscaFicha(const QList<comun::FichaDef>& fichas, const QString& termino) {
  // The first matching record wins.
  for (const comun::FichaDef& f : fichas)
    if (comun::mismoTermino(f.Termino, termino)) return &f;
  return nullptr;
}

// A linked text as the viewer shows it: 8-bit text, one line per CR, LF or CR LF.
QString textoDeArchivo(const QByteArray& datos) {
  QString texto = comun::desdeWindows1252(datos);
  // CR LF goes first: replacing lone CRs first would turn each CR LF into two line ends.
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return texto;
}

bool esImagenEnlazable(const QString& nombre) {
  // Only .jpg and .gif, in any letter case; ".jpeg" is not taken.
  const QString final = nombre.right(4).toLower();
  return final == QLatin1String(".jpg") || final == QLatin1String(".gif");
}

// A reference the page may carry: a plain relative path inside the picture's folder.
std::optional<QString> rutaDentroDe(const QDir& carpeta, const QString& referencia) {
  // Absolute references are refused outright; relative ones are resolved and then checked against
  // the folder.
  if (referencia.isEmpty() || QDir::isAbsolutePath(referencia)) return std::nullopt;
  const QString ruta = QDir::cleanPath(carpeta.absoluteFilePath(referencia));
  // After cleanPath a reference climbing out starts with "..": "../x.gif" is refused, while
  // "sub/../x.gif" resolves to x.gif in the folder.
  const QString relativa = carpeta.relativeFilePath(ruta);
  if (relativa.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relativa)) return std::nullopt;
  return ruta;
}

QString cargaImagen(ImagenDePagina& imagen) {
  comun::LecturaAcotada lectura = comun::leeArchivoAcotado(imagen.ruta, TamanoMaximoImagen);
  // The size bound is checked before the type, so an oversized file gets that message whatever it
  // holds.
  if (lectura.resultado == comun::LecturaAcotada::DemasiadoGrande)
    return Texto::tr("La imagen %1 es demasiado grande para una página.").arg(imagen.archivo);
  imagen.datos = std::move(lectura.datos);
  imagen.tipo = tipoDeImagen(imagen.datos);
  if (imagen.tipo.isEmpty()) return Texto::tr("%1 no es una imagen JPEG ni GIF.").arg(imagen.archivo);
  const comun::Lamina lamina = comun::Lamina::deImagen(imagen.ruta);
  imagen.puntos = puntosDe(lamina);
  // The fingerprint comes from the picture's askable names.
  imagen.huella = historial::huellaDe(lamina.nombresPreguntables());
  const QString carpeta = QFileInfo(imagen.ruta).absolutePath();
  // The base name drops the last four characters, the dot and a three-letter extension: "MAPA.JPG"
  // looks for MAPA.DEF.
  const QString base = QFileInfo(imagen.ruta).fileName().chopped(4);
  const QList<comun::FichaDef> propias = leeDefiniciones(carpeta, base + QStringLiteral(".DEF"));
  const QList<comun::FichaDef> comunes = leeDefiniciones(carpeta, QStringLiteral("comun.def"));
  // A picture's own definitions win over comun.def; textoComun marks text taken from the shared
  // file.
  for (PuntoDePagina& p : imagen.puntos) {
    // Points starting with '*' are links, resolved in reuneLeccion, and get no text.
    if (p.nombre.startsWith(QLatin1Char('*'))) continue;
    if (const comun::FichaDef* f = buscaFicha(propias, p.nombre)) {
      p.texto = f->Texto;
    } else if (const comun::FichaDef* c = buscaFicha(comunes, p.nombre)) {
      p.texto = c->Texto;
      p.textoComun = true;
    }
  }
  return {};
}

QString base64(const QByteArray& datos) { return QString::fromLatin1(datos.toBase64()); }

// The page carries each file inline as a data URI, so it needs no other file beside it.
QString uriDeDatos(const QByteArray& tipo, const QByteArray& datos) {
  return QStringLiteral("data:%1;base64,%2").arg(QString::fromLatin1(tipo), base64(datos));
}

// An area as the page's code reads it: one object a part, its numbers as the file gives them.
QJsonArray jsonDeZona(const comun::Zona& zona) {
  QJsonArray partes;
  for (const comun::Figura& figura : zona.partes) {
    // Each figure's points go flat as x, y, x, y in the file's order.
    QJsonArray numeros;
    for (const QPoint& p : figura.puntos()) numeros << p.x() << p.y();
    switch (figura.forma()) {
      case comun::Figura::Forma::Circulo:
        numeros.removeLast();  // a circle's size is its radius alone
        partes.append(QJsonObject{{QStringLiteral("circulo"), numeros}});
        break;
      case comun::Figura::Forma::Rectangulo:
        partes.append(QJsonObject{{QStringLiteral("rectangulo"), numeros}});
        break;
      case comun::Figura::Forma::Poligono:
        partes.append(QJsonObject{{QStringLiteral("poligono"), numeros}});
        break;
    }
  }
  return partes;
}

QJsonObject jsonDePunto(const PuntoDePagina& p) {
  QJsonObject punto{{QStringLiteral("nombre"), p.nombre},
                    {QStringLiteral("x"), static_cast<double>(p.x)},
                    {QStringLiteral("y"), p.y}};
  // An area with no parts is left out of the point.
  if (p.zona && !p.zona->partes.empty()) punto[QStringLiteral("zona")] = jsonDeZona(*p.zona);
  if (p.texto) {
    punto[QStringLiteral("texto")] = *p.texto;
    // The origin tag is written only for text taken from comun.def.
    if (p.textoComun) punto[QStringLiteral("origen")] = QStringLiteral(" (Comun.def)");
  }
  // Each link kind but Ninguno adds one "enlace" object; pictures are named by their index in the
  // lesson's list.
  switch (p.enlace) {
    case TipoEnlace::Ninguno:
      break;
    case TipoEnlace::Imagen:
      punto[QStringLiteral("enlace")] = QJsonObject{{QStringLiteral("imagen"), p.imagenEnlazada}};
      break;
    case TipoEnlace::Texto:
      punto[QStringLiteral("enlace")] = QJsonObject{{QStringLiteral("texto"), p.textoEnlazado}};
      break;
    case TipoEnlace::Sonido:
      punto[QStringLiteral("enlace")] = QJsonObject{{QStringLiteral("sonido"), true}};
      break;
    case TipoEnlace::Falta:
      punto[QStringLiteral("enlace")] = QJsonObject{{QStringLiteral("falta"), true}};
      break;
  }
  return punto;
}

}  // namespace

LeccionDePagina reuneLeccion(const QString& imagen) {
  LeccionDePagina leccion;
  const QFileInfo info(imagen);
  if (!info.isFile()) {
    // Folder, other non-regular file and missing path each get their own message, and nothing is
    // loaded.
    leccion.error = info.isDir() ? Texto::tr("%1 es una carpeta, no una imagen.").arg(imagen)
                    : info.exists()
                        ? Texto::tr(
                              "%1 no es un archivo corriente (es un dispositivo, una tubería o un conector), "
                              "no una imagen.")
                              .arg(imagen)
                        : Texto::tr("No se encuentra la imagen %1.").arg(imagen);
    return leccion;
  }
  ImagenDePagina principal;
  principal.ruta = info.absoluteFilePath();
  principal.archivo = info.fileName();
  // A main picture that fails to load ends the lesson with its error and no pictures.
  leccion.error = cargaImagen(principal);
  if (!leccion.error.isEmpty()) return leccion;
  leccion.imagenes.append(principal);

  // The pictures the first one links to come along; their own links reach only
  // the pictures already in the lesson.
  const auto indiceDe = [&](const QString& ruta) {
    for (int i = 0; i < leccion.imagenes.size(); ++i)
      if (leccion.imagenes[i].ruta == ruta) return i;
    return -1;
  };
  // The list may grow while it is walked; size() is read on each pass, so appended pictures get
  // their links resolved too.
  for (int n = 0; n < leccion.imagenes.size(); ++n) {
    const QDir carpeta = QFileInfo(leccion.imagenes[n].ruta).absoluteDir();
    for (int i = 0; i < leccion.imagenes[n].puntos.size(); ++i) {
      PuntoDePagina& p = leccion.imagenes[n].puntos[i];
      // Only '*' names are links; the reference is the file name after the star.
      if (!p.nombre.startsWith(QLatin1Char('*'))) continue;
      const QString referencia = p.nombre.mid(1);
      const QString final = referencia.right(4).toLower();
      // A sound link is marked without looking for the file.
      if (final == QLatin1String(".wav")) {
        p.enlace = TipoEnlace::Sonido;
        continue;
      }
      // Falta stays unless one of the cases below succeeds; an existing file of any other kind
      // stays Falta without being listed.
      p.enlace = TipoEnlace::Falta;
      const std::optional<QString> ruta = rutaDentroDe(carpeta, referencia);
      if (!ruta || !QFileInfo(*ruta).isFile()) {
        // Only the first picture's unresolved links are reported in `fuera`.
        if (n == 0) leccion.fuera << referencia;
        continue;
      }
      if (esImagenEnlazable(referencia)) {
        // Paths compare as cleaned absolute paths, so a link back to the main picture reuses index
        // 0.
        int indice = indiceDe(*ruta);
        // Only the first picture loads new ones; a linked picture that fails to load is left out
        // and its reference listed in `fuera`.
        if (indice < 0 && n == 0) {
          ImagenDePagina enlazada;
          enlazada.ruta = *ruta;
          enlazada.archivo = QFileInfo(*ruta).fileName();
          if (cargaImagen(enlazada).isEmpty()) {
            indice = static_cast<int>(leccion.imagenes.size());
            leccion.imagenes.append(enlazada);
          }
        }
        if (indice < 0) {
          if (n == 0) leccion.fuera << referencia;
          continue;
        }
        // The list may have grown: `p` is looked up again.
        PuntoDePagina& enlace = leccion.imagenes[n].puntos[i];
        enlace.enlace = TipoEnlace::Imagen;
        enlace.imagenEnlazada = indice;
      } else if (final == QLatin1String(".txt")) {
        // A text link is read with its own bound; one that cannot be read is listed and left as
        // Falta.
        const comun::LecturaAcotada texto = comun::leeArchivoAcotado(*ruta, TamanoMaximoTexto);
        if (!texto.leida()) {
          if (n == 0) leccion.fuera << referencia;
          continue;
        }
        p.enlace = TipoEnlace::Texto;
        p.textoEnlazado = textoDeArchivo(texto.datos);
      }
    }
  }
  return leccion;
}

// Every picture is embedded whole with its points; five owl and three ball pictures come from the
// page's resources.
QByteArray escribePagina(const LeccionDePagina& leccion) {
  QJsonArray imagenes;
  for (const ImagenDePagina& imagen : leccion.imagenes) {
    QJsonArray puntos;
    for (const PuntoDePagina& p : imagen.puntos) puntos.append(jsonDePunto(p));
    imagenes.append(QJsonObject{{QStringLiteral("archivo"), imagen.archivo},
                                {QStringLiteral("huella"), imagen.huella},
                                {QStringLiteral("tolerancia"), imagen.tolerancia},
                                {QStringLiteral("datos"), uriDeDatos(imagen.tipo, imagen.datos)},
                                {QStringLiteral("puntos"), puntos}});
  }
  QJsonArray buhos;
  for (int i = 0; i < 5; ++i)
    buhos.append(uriDeDatos("image/gif", recursoDePagina(QStringLiteral("buho%1.gif").arg(i))));
  const QJsonObject bolas{
      {QStringLiteral("amarilla"), uriDeDatos("image/gif", recursoDePagina(QStringLiteral("bola_amarilla.gif")))},
      {QStringLiteral("azul"), uriDeDatos("image/gif", recursoDePagina(QStringLiteral("bola_azul.gif")))},
      {QStringLiteral("roja"), uriDeDatos("image/gif", recursoDePagina(QStringLiteral("bola_roja.gif")))}};
  QJsonObject datos{
      {QStringLiteral("imagenes"), imagenes}, {QStringLiteral("buhos"), buhos}, {QStringLiteral("bolas"), bolas}};
  // A negative pass mark is left out of the data.
  if (leccion.aprobado >= 0) datos[QStringLiteral("aprobado")] = leccion.aprobado;
  if (qEnvironmentVariableIsSet("BRISOLL_PAGINA_DE_PRUEBAS")) datos[QStringLiteral("pruebas")] = true;
  // The title is the first picture's name without its extension, or empty with no pictures.
  const QString titulo =
      leccion.imagenes.isEmpty() ? QString() : QFileInfo(leccion.imagenes[0].archivo).completeBaseName();
  return componePagina(QStringLiteral("leccion"), titulo, datos);
}

QString exportaPagina(const QString& imagen, const QString& destino, QStringList* fuera,
                      const ToleranciaDeImagen& tolerancia) {
  LeccionDePagina leccion = reuneLeccion(imagen);
  if (!leccion.error.isEmpty()) return leccion.error;
  // When a tolerance function is given it is asked once per picture, by path.
  if (tolerancia)
    for (ImagenDePagina& i : leccion.imagenes) i.tolerancia = tolerancia(i.ruta);
  // Unresolved references are appended to the caller's list, not replacing it, and only after the
  // lesson has loaded.
  if (fuera) *fuera << leccion.fuera;
  return guardaPagina(destino, escribePagina(leccion));
}

}  // namespace paginaweb
