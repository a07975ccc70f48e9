// SPDX-License-Identifier: GPL-3.0-or-later
#include "paginaweb/page_template.h"

#include "paginaweb/texto.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QList>
#include <QSaveFile>
#include <algorithm>
#include <iterator>
#include <utility>

namespace paginaweb {

namespace {

// Builds the policy's source expression for one script or style: the SHA-256 of the exact bytes,
// in base64, quoted as 'sha256-…'. The browser runs the element only if its content hashes the
// same, so the bytes must not change after this hash is taken.
QByteArray hashParaPolitica(const QByteArray& codigo) {
  return "'sha256-" + QCryptographicHash::hash(codigo, QCryptographicHash::Sha256).toBase64() + "'";
}

// Fills each @NAME@ of the template in order; what is put in is never read again,
// so a lesson's own text cannot pass for a place to fill.
QByteArray rellena(const QByteArray& plantilla, const QList<std::pair<QByteArray, QByteArray>>& valores) {
  // The marks are searched for in the order of `valores`, each starting where the last one ended.
  // The template must therefore hold them in that order, and a mark that appears twice, like
  // @TITULO@, needs two pairs.
  QByteArray pagina;
  qsizetype desde = 0;
  for (const auto& [marca, valor] : valores) {
    // Example: the template "a@X@b@X@c" with {X,1},{X,2} gives "a1b2c". With only {X,1} it gives
    // "a1b@X@c", because the second mark is copied as it stands.
    const qsizetype donde = plantilla.indexOf(marca, desde);
    // A mark not found after `desde` is skipped and its value dropped. `desde` stays where it was,
    // so the later marks are still searched for from the same place.
    if (donde < 0) continue;
    pagina += plantilla.mid(desde, donde - desde);
    pagina += valor;
    // The position moves on in the template, not in the output, so nothing already inserted is
    // ever searched again.
    desde = donde + marca.size();
  }
  // The rest of the template after the last filled mark, including any mark left unfilled, is
  // copied unchanged.
  pagina += plantilla.mid(desde);
  return pagina;
}

// Every text the page files mark as {{text}}, so that the catalogue holds them; the
// page's language is the language of the program that writes it.
constexpr const char* TextosDeLaPagina[] = {
    QT_TRANSLATE_NOOP("paginaweb", "es"),
    QT_TRANSLATE_NOOP("paginaweb", "Realiza un test con los puntos memorizados."),
    QT_TRANSLATE_NOOP("paginaweb", "Reducir"),
    QT_TRANSLATE_NOOP("paginaweb", "Reducir (-)"),
    QT_TRANSLATE_NOOP("paginaweb", "Ajustar a la pantalla"),
    QT_TRANSLATE_NOOP("paginaweb", "Ajustar a la pantalla (9)"),
    QT_TRANSLATE_NOOP("paginaweb", "Ampliar"),
    QT_TRANSLATE_NOOP("paginaweb", "Ampliar (+)"),
    QT_TRANSLATE_NOOP("paginaweb", "Pregunta Nº"),
    QT_TRANSLATE_NOOP("paginaweb", "Número de Aciertos"),
    QT_TRANSLATE_NOOP("paginaweb", "Porcentaje Aciertos"),
    QT_TRANSLATE_NOOP("paginaweb", "Segundos"),
    QT_TRANSLATE_NOOP("paginaweb", "Profesor Buho"),
    QT_TRANSLATE_NOOP("paginaweb", "Reinicializa el test desde el principio"),
    QT_TRANSLATE_NOOP("paginaweb", "Reiniciar Test"),
    QT_TRANSLATE_NOOP("paginaweb", "Termina el test y vuelve a pantalla de entrada de datos."),
    QT_TRANSLATE_NOOP("paginaweb", "Terminar Test"),
    QT_TRANSLATE_NOOP("paginaweb", "Resultados"),
    QT_TRANSLATE_NOOP("paginaweb", "Escribe tu nombre:"),
    QT_TRANSLATE_NOOP("paginaweb", "Aceptar"),
    QT_TRANSLATE_NOOP("paginaweb", "Guardar resultados"),
    QT_TRANSLATE_NOOP("paginaweb", "Cerrar"),
    QT_TRANSLATE_NOOP("paginaweb", "Test  Finalizado"),
    QT_TRANSLATE_NOOP("paginaweb", "Punto %1"),
    QT_TRANSLATE_NOOP("paginaweb", "Los sonidos solo se oyen en el programa Brisoll."),
    QT_TRANSLATE_NOOP("paginaweb", "Este enlace no está en la página."),
    QT_TRANSLATE_NOOP("paginaweb", "Yupiiii"),
    QT_TRANSLATE_NOOP("paginaweb", "Muy bien"),
    QT_TRANSLATE_NOOP("paginaweb", "Pero... ¿Cómo es posible?"),
    QT_TRANSLATE_NOOP("paginaweb", "No quiero verlo"),
    QT_TRANSLATE_NOOP("paginaweb", "Me matas"),
    QT_TRANSLATE_NOOP("paginaweb", "Resultados de %1: %2 de %3 aciertos"),
    QT_TRANSLATE_NOOP("paginaweb", "%1 de %2 (%3 %) en %4"),
    QT_TRANSLATE_NOOP("paginaweb", "%1 acierto"),
    QT_TRANSLATE_NOOP("paginaweb", "%1 aciertos"),
    QT_TRANSLATE_NOOP("paginaweb", "%1 segundo"),
    QT_TRANSLATE_NOOP("paginaweb", "%1 segundos"),
    QT_TRANSLATE_NOOP("paginaweb", "(nada)"),
    QT_TRANSLATE_NOOP("paginaweb", "%1: acierto (%2 s)"),
    QT_TRANSLATE_NOOP("paginaweb", "%1: fallo, %2 (%3 s)"),
    QT_TRANSLATE_NOOP("paginaweb", "Código de verificación: %1"),
    QT_TRANSLATE_NOOP("paginaweb", "Preguntas sobre las definiciones del glosario."),
    QT_TRANSLATE_NOOP("paginaweb", "Término:"),
    QT_TRANSLATE_NOOP("paginaweb", "Términos"),
    QT_TRANSLATE_NOOP("paginaweb", "Definición:"),
    QT_TRANSLATE_NOOP("paginaweb", "Pregunta Número"),
    QT_TRANSLATE_NOOP("paginaweb", "Porcentaje de Aciertos"),
    QT_TRANSLATE_NOOP("paginaweb", "Corrección:"),
    QT_TRANSLATE_NOOP("paginaweb", "Comenzar de Nuevo"),
    QT_TRANSLATE_NOOP("paginaweb", "Forma de preguntar"),
    QT_TRANSLATE_NOOP("paginaweb", "Con marcas"),
    QT_TRANSLATE_NOOP("paginaweb", "Mapa mudo"),
    QT_TRANSLATE_NOOP("paginaweb", "Escribir nombre"),
    QT_TRANSLATE_NOOP("paginaweb", "Se pulsa la marca del punto nombrado."),
    QT_TRANSLATE_NOOP("paginaweb", "Sin marcas: se pulsa en la imagen el lugar nombrado."),
    QT_TRANSLATE_NOOP("paginaweb", "Se muestra un punto y se escribe su nombre."),
    QT_TRANSLATE_NOOP("paginaweb", "Repaso"),
    QT_TRANSLATE_NOOP("paginaweb", "Un test de lo que toca repasar hoy, lo más atrasado primero, y luego algo nuevo."),
    QT_TRANSLATE_NOOP("paginaweb", "Para repasar hoy: %1"),
    QT_TRANSLATE_NOOP("paginaweb", "Nombre del punto"),
    QT_TRANSLATE_NOOP("paginaweb", "Escribe el nombre del punto señalado y pulsa Intro."),
    QT_TRANSLATE_NOOP("paginaweb", "¿Qué punto es este?"),
    QT_TRANSLATE_NOOP("paginaweb", "Acierto"),
    QT_TRANSLATE_NOOP("paginaweb", "Fallo"),
    QT_TRANSLATE_NOOP("paginaweb", "Así se escribe"),
    QT_TRANSLATE_NOOP("paginaweb", "Estaba al norte"),
    QT_TRANSLATE_NOOP("paginaweb", "Estaba al noreste"),
    QT_TRANSLATE_NOOP("paginaweb", "Estaba al este"),
    QT_TRANSLATE_NOOP("paginaweb", "Estaba al sureste"),
    QT_TRANSLATE_NOOP("paginaweb", "Estaba al sur"),
    QT_TRANSLATE_NOOP("paginaweb", "Estaba al suroeste"),
    QT_TRANSLATE_NOOP("paginaweb", "Estaba al oeste"),
    QT_TRANSLATE_NOOP("paginaweb", "Estaba al noroeste"),
    QT_TRANSLATE_NOOP("paginaweb", "%1. %2 aciertos de %3."),
    QT_TRANSLATE_NOOP("paginaweb", "Pregunta %1: %2"),
    QT_TRANSLATE_NOOP("paginaweb", "Fin del test. %1 aciertos de %2, %3 por ciento."),
    QT_TRANSLATE_NOOP("paginaweb", "%1: acierto (%2 s, a %3 px)"),
    QT_TRANSLATE_NOOP("paginaweb", "%1: fallo, %2 (%3 s, a %4 px)"),
    QT_TRANSLATE_NOOP("paginaweb", "resultados"),
    QT_TRANSLATE_NOOP("paginaweb", "Guardado como «%1»."),
    QT_TRANSLATE_NOOP("paginaweb", "Los navegadores suelen dejarlo en la carpeta Descargas."),
    QT_TRANSLATE_NOOP("paginaweb", "Envíaselo a tu profesor."),
    QT_TRANSLATE_NOOP("paginaweb", "La plataforma no ha guardado %1 (error %2: %3). El test sigue."),
    QT_TRANSLATE_NOOP("paginaweb", "el comienzo"),
    QT_TRANSLATE_NOOP("paginaweb", "los resultados"),
    QT_TRANSLATE_NOOP("paginaweb", "No lo sé"),
    QT_TRANSLATE_NOOP("paginaweb", "Muestra el punto y cuenta la pregunta como fallada (tecla ?)."),
    QT_TRANSLATE_NOOP("paginaweb", "No lo sabías. Era %1"),
    QT_TRANSLATE_NOOP("paginaweb", "%1: no lo sabía (%2 s)"),
};

// Puts each {{text}} of a page file in the user's language, escaped for where it
// stands: inside a quoted string of the script, or in the page's HTML.
QByteArray traduce(const QByteArray& archivo, bool esCodigo) {
  // The output is rebuilt piece by piece: the text between one closing "}}" and the next "{{",
  // then the translated value.
  QByteArray resultado;
  qsizetype desde = 0;
  for (qsizetype abre = archivo.indexOf("{{"); abre >= 0; abre = archivo.indexOf("{{", desde)) {
    const qsizetype cierra = archivo.indexOf("}}", abre + 2);
    // If a "{{" has no "}}" after it, replacing stops there and the final return copies the rest
    // of the file verbatim.
    if (cierra < 0) break;
    const QByteArray clave = archivo.mid(abre + 2, cierra - abre - 2);
    // The Spanish text between the braces is the catalogue's key. When the catalogue has no entry
    // for it, QCoreApplication::translate returns the key itself, so the page keeps the Spanish
    // text.
    const QString texto = QCoreApplication::translate("paginaweb", clave.constData());
    QString valor;
    if (esCodigo) {
      for (const QChar c : texto) {
        if (c == QLatin1Char('<'))
          valor += QStringLiteral("\\u003c");
        else if (c == QLatin1Char('\n'))
          valor += QStringLiteral("\\n");
        else if (QStringView(u"\\'\"`$").contains(c))
          valor += QLatin1Char('\\') + QString(c);
        else
          valor += c;
      }
    } else {
      // In HTML, &, <, > and quotes become entities.
      valor = texto.toHtmlEscaped();
    }
    resultado += archivo.mid(desde, abre - desde) + valor.toUtf8();
    desde = cierra + 2;
  }
  return resultado + archivo.mid(desde);
}

// The code both pages share (the memory model, a learning platform's API), written
// where a page's script marks its place.
QByteArray conMemoria(QByteArray codigo) {
  // Only the first occurrence of each marker is replaced, memoria.js before plataforma.js, and the
  // search runs over the whole code including what was just inserted. A missing marker leaves the
  // code unchanged. A missing resource reads as empty, so its marker simply disappears.
  for (const auto& [marca, archivo] : {std::pair{QByteArray("// @MEMORIA@"), QStringLiteral("memoria.js")},
                                       std::pair{QByteArray("// @PLATAFORMA@"), QStringLiteral("plataforma.js")}}) {
    const qsizetype donde = codigo.indexOf(marca);
    if (donde >= 0) codigo.replace(donde, marca.size(), recursoDePagina(archivo));
  }
  return codigo;
}

}  // namespace

// Scans the five page files for every {{text}} and lists each one whose bytes match no entry of
// TextosDeLaPagina, once for each occurrence.
QStringList textosSinCatalogar() {
  QStringList faltan;
  for (const QString& nombre :
       {QStringLiteral("leccion.html"), QStringLiteral("leccion.js"), QStringLiteral("glosario.html"),
        QStringLiteral("glosario.js"), QStringLiteral("plataforma.js")}) {
    const QByteArray archivo = recursoDePagina(nombre);
    // The search resumes just after each "{{", not after its "}}".
    for (qsizetype abre = archivo.indexOf("{{"); abre >= 0; abre = archivo.indexOf("{{", abre + 2)) {
      const qsizetype cierra = archivo.indexOf("}}", abre + 2);
      // Unlike traduce, an unclosed "{{" still counts here: its key runs to the end of the file,
      // so it is reported rather than passed over.
      const QByteArray clave = archivo.mid(abre + 2, cierra < 0 ? -1 : cierra - abre - 2);
      if (std::none_of(std::begin(TextosDeLaPagina), std::end(TextosDeLaPagina),
                       [&](const char* t) { return clave == t; }))
        faltan << nombre + QStringLiteral(": ") + QString::fromUtf8(clave);
    }
  }
  return faltan;
}

QByteArray recursoDePagina(const QString& nombre) {
  // The name is looked up in Qt's resource system under :/paginaweb/.
  QFile archivo(QStringLiteral(":/paginaweb/") + nombre);
  // A file that cannot be opened yields an empty array, not an error, so a missing resource leaves
  // an empty part in the page.
  if (!archivo.open(QIODevice::ReadOnly)) return {};
  return archivo.readAll();
}

QByteArray componePagina(const QString& base, const QString& titulo, const QJsonObject& datos) {
  // Inside a script element "</script>" or "<!--" in a text would end or bend it;
  // a '<' can stand only inside a JSON string, where its escape reads the same.
  QByteArray json = QJsonDocument(datos).toJson(QJsonDocument::Compact);
  // Qt's replace searches as for a long pattern; the pictures' base64 fills most of
  // the text and holds no '<', so the search for one is a plain byte search.
  if (json.contains('<')) json.replace('<', "\\u003c");
  // The very bytes hashed for the policy are the ones inserted as @ESTILO@.
  const QByteArray estilo = recursoDePagina(base + QStringLiteral(".css"));
  // The shared code is put in first and the whole script is then translated, so the texts of
  // memoria.js and plataforma.js are translated too. The hash is taken only after both steps, on
  // the final script.
  const QByteArray codigo = traduce(conMemoria(recursoDePagina(base + QStringLiteral(".js"))), true);
  // Nothing may be fetched or sent: only the page's own script and style run, and
  // pictures come from the page itself.
  const QByteArray politica = "default-src 'none'; script-src " + hashParaPolitica(codigo) + "; style-src " +
                              hashParaPolitica(estilo) + "; img-src data: blob:; base-uri 'none'; form-action 'none'";
  // The title is escaped once and filled into both places @TITULO@ stands.
  const QByteArray tituloHtml = titulo.toHtmlEscaped().toUtf8();
  // The HTML template is translated with HTML escaping before any value goes in. The pairs follow
  // the order in which the marks stand in the template, which rellena requires.
  return rellena(traduce(recursoDePagina(base + QStringLiteral(".html")), false), {{"@POLITICA@", politica},
                                                                                   {"@TITULO@", tituloHtml},
                                                                                   {"@ESTILO@", estilo},
                                                                                   {"@TITULO@", tituloHtml},
                                                                                   {"@DATOS@", json},
                                                                                   {"@CODIGO@", codigo}});
}

QString guardaPagina(const QString& destino, const QByteArray& pagina) {
  // QSaveFile writes to a temporary file and replaces `destino` only on commit, so a failure at
  // any step leaves the existing file as it was.
  QSaveFile archivo(destino);
  // Example: a folder without write permission fails here, and the message names the path along
  // with Qt's reason.
  if (!archivo.open(QIODevice::WriteOnly))
    return Texto::tr("No se ha podido crear %1: %2").arg(destino, archivo.errorString());
  // A short write counts as a failure. Without a commit, the temporary file is discarded when the
  // QSaveFile is destroyed.
  if (archivo.write(pagina) != pagina.size() || !archivo.commit())
    return Texto::tr("No se ha podido guardar %1: %2").arg(destino, archivo.errorString());
  // An empty string means the page was saved.
  return {};
}

}  // namespace paginaweb
