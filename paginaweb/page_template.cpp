#include "paginaweb/page_template.h"
#include "paginaweb/texto.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QList>
#include <QSaveFile>
#include <utility>

namespace paginaweb {

namespace {

QByteArray hashParaPolitica(const QByteArray& codigo) {
  return "'sha256-" + QCryptographicHash::hash(codigo, QCryptographicHash::Sha256).toBase64() + "'";
}

// Fills each @NAME@ of the template in order; what is put in is never read again,
// so a lesson's own text cannot pass for a place to fill.
QByteArray rellena(const QByteArray& plantilla, const QList<std::pair<QByteArray, QByteArray>>& valores) {
  QByteArray pagina;
  qsizetype desde = 0;
  for (const auto& [marca, valor] : valores) {
    const qsizetype donde = plantilla.indexOf(marca, desde);
    if (donde < 0) continue;
    pagina += plantilla.mid(desde, donde - desde);
    pagina += valor;
    desde = donde + marca.size();
  }
  pagina += plantilla.mid(desde);
  return pagina;
}

}  // namespace

QByteArray recursoDePagina(const QString& nombre) {
  QFile archivo(QStringLiteral(":/paginaweb/") + nombre);
  if (!archivo.open(QIODevice::ReadOnly)) return {};
  return archivo.readAll();
}

QByteArray componePagina(const QString& base, const QString& titulo, const QJsonObject& datos) {
  // Inside a script element "</script>" or "<!--" in a text would end or bend it;
  // a '<' can stand only inside a JSON string, where its escape reads the same.
  QByteArray json = QJsonDocument(datos).toJson(QJsonDocument::Compact);
  json.replace('<', "\\u003c");
  const QByteArray estilo = recursoDePagina(base + QStringLiteral(".css"));
  const QByteArray codigo = recursoDePagina(base + QStringLiteral(".js"));
  // Nothing may be fetched or sent: only the page's own script and style run, and
  // pictures come from the page itself.
  const QByteArray politica = "default-src 'none'; script-src " + hashParaPolitica(codigo) + "; style-src " +
                              hashParaPolitica(estilo) + "; img-src data: blob:; base-uri 'none'; form-action 'none'";
  const QByteArray tituloHtml = titulo.toHtmlEscaped().toUtf8();
  return rellena(recursoDePagina(base + QStringLiteral(".html")), {{"@POLITICA@", politica},
                                                                   {"@TITULO@", tituloHtml},
                                                                   {"@ESTILO@", estilo},
                                                                   {"@TITULO@", tituloHtml},
                                                                   {"@DATOS@", json},
                                                                   {"@CODIGO@", codigo}});
}

QString guardaPagina(const QString& destino, const QByteArray& pagina) {
  QSaveFile archivo(destino);
  if (!archivo.open(QIODevice::WriteOnly))
    return Texto::tr("No se ha podido crear %1: %2").arg(destino, archivo.errorString());
  if (archivo.write(pagina) != pagina.size() || !archivo.commit())
    return Texto::tr("No se ha podido guardar %1: %2").arg(destino, archivo.errorString());
  return {};
}

}  // namespace paginaweb
