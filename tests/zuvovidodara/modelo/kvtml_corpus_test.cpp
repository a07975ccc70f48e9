// SPDX-License-Identifier: GPL-3.0-or-later
// Every vocabulary of Debian's kdeedu-kvtml-data, written by another project's tools
// in some thirty languages and alphabets: each opens with the entries a reading of
// its XML through another parser finds, in order and letter for letter, and saved
// as KVTML it opens again the same.

#include "intercambio/glossary_formats.h"
#include "zuvovidodara/modelo/glosario.h"
#include "zuvovidodara/modelo/glossary_exchange.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <iostream>

namespace {

using zuvovidodara::modelo::Entrada;

// All vocabularies are looked for recursively under this folder.
const QString Corpus = QStringLiteral("/usr/share/apps/kvtml");

// Line breaks as the glossary keeps them, and at most what its window holds.
Entrada comoEnElGlosario(const QString& termino, const QString& definicion) {
  // First turns CRLF into LF and then every LF into CRLF, so "a\nb\r\nc" becomes "a\r\nb\r\nc" and
  // never "\r\r\n".
  const auto crlf = [](QString texto) {
    return texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\n', QStringLiteral("\r\n"));
  };
  // The term is cut to 32767 characters and the definition to 1000000.
  return {crlf(termino).left(32767), crlf(definicion).left(1000000)};
}

QList<QDomElement> hijos(const QDomElement& padre, const QString& nombre) {
  QList<QDomElement> elementos;
  // Collects only the direct children with that tag, in document order.
  for (QDomElement e = padre.firstChildElement(nombre); !e.isNull(); e = e.nextSiblingElement(nombre)) elementos << e;
  return elementos;
}

// The entries a glossary should hold, read with the DOM: the first two languages'
// texts (the header's order first), a one-language list's comments as the
// definitions, KVTML 1's <o> and first <t>; no entry without a term; 1001 at most.
std::optional<QList<Entrada>> lecturaIndependiente(const QByteArray& datos, QString& error) {
  QDomDocument documento;
  // On malformed XML, the DOM's message goes into `error` and no list is returned.
  if (!documento.setContent(datos, &error)) return std::nullopt;
  const QDomElement raiz = documento.documentElement();
  QList<std::pair<QString, QString>> pares;
  QStringList lados;
  QSet<QString> idiomas;
  // `idiomas` gathers every declared id, while `lados` keeps only the first two distinct ids in
  // header order.
  for (const QDomElement& id :
       hijos(raiz.firstChildElement(QStringLiteral("identifiers")), QStringLiteral("identifier"))) {
    idiomas << id.attribute(QStringLiteral("id"));
    if (lados.size() < 2 && !lados.contains(id.attribute(QStringLiteral("id"))))
      lados << id.attribute(QStringLiteral("id"));
  }
  QList<QString> comentarios;
  // An id not yet seen in the header takes the next free side in the order it appears. A third
  // language gets index -1 and is skipped. A side with no translation stays an empty string.
  for (const QDomElement& entrada : hijos(raiz.firstChildElement(QStringLiteral("entries")), QStringLiteral("entry"))) {
    QString textos[2];
    QString comentario;
    for (const QDomElement& traduccion : hijos(entrada, QStringLiteral("translation"))) {
      const QString id = traduccion.attribute(QStringLiteral("id"));
      idiomas << id;
      if (lados.size() < 2 && !lados.contains(id)) lados << id;
      const qsizetype lado = lados.indexOf(id);
      if (lado < 0) continue;
      textos[lado] = traduccion.firstChildElement(QStringLiteral("text")).text();
      if (lado == 0) comentario = traduccion.firstChildElement(QStringLiteral("comment")).text();
    }
    pares.append({textos[0], textos[1]});
    comentarios << comentario;
  }
  // For KVTML 1, "t" counts as a language only when a <t> is present. A file of bare <o> elements
  // therefore counts as one language, and its (empty) comments become the definitions.
  for (const QDomElement& e : hijos(raiz, QStringLiteral("e"))) {
    pares.append({e.firstChildElement(QStringLiteral("o")).text(), e.firstChildElement(QStringLiteral("t")).text()});
    comentarios << QString();
    idiomas << QStringLiteral("o");
    if (!e.firstChildElement(QStringLiteral("t")).isNull()) idiomas << QStringLiteral("t");
  }
  QList<Entrada> entradas;
  for (qsizetype i = 0; i < pares.size(); ++i) {
    // The definition is the second side's text, or the first side's comment when at most one
    // language was seen.
    const QString definicion = idiomas.size() <= 1 ? comentarios[i] : pares[i].second;
    // Entries whose term is blank after trimming are dropped before the cap, so they do not use up
    // any of the MaximoDeArchivo places.
    if (pares[i].first.trimmed().isEmpty()) continue;
    if (entradas.size() < zuvovidodara::modelo::Glosario::MaximoDeArchivo)
      entradas << comoEnElGlosario(pares[i].first, definicion);
  }
  return entradas;
}

// Reads with the program's own KVTML reader and adapts the result to the glossary. An empty
// `error` means the file was accepted.
QList<Entrada> abre(const QByteArray& datos, QString& error) {
  const intercambio::GlosarioLeido leido = intercambio::leeGlosario(datos, intercambio::Formato::Kvtml);
  error = leido.error;
  return zuvovidodara::modelo::adaptaAlGlosario(leido).entradas;
}

// Compares the sizes first, then reports the first entry whose term or definition differs.
bool iguales(const QList<Entrada>& a, const QList<Entrada>& b, QString& diferencia) {
  if (a.size() != b.size()) {
    diferencia = QStringLiteral("%1 entries, expected %2").arg(a.size()).arg(b.size());
    return false;
  }
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (a[i].termino != b[i].termino || a[i].definicion != b[i].definicion) {
      diferencia = QStringLiteral("entry %1: \"%2\" / \"%3\", expected \"%4\" / \"%5\"")
                       .arg(i)
                       .arg(a[i].termino, a[i].definicion, b[i].termino, b[i].definicion);
      return false;
    }
  }
  return true;
}

TEST(CorpusKvtml, CadaVocabularioSeAbreYSeGrabaConTodasSusLetras) {
  // Without the corpus the test fails rather than passing with zero files.
  ASSERT_TRUE(QDir(Corpus).exists()) << "kdeedu-kvtml-data is not installed: run scripts/setup.sh";
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  int archivos = 0;
  qsizetype entradas = 0;
  QSet<QString> idiomas;
  QStringList rechazados;
  QDirIterator it(Corpus, {QStringLiteral("*.kvtml")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString ruta = it.next();
    SCOPED_TRACE(ruta.toStdString());
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QByteArray datos = archivo.readAll();
    ++archivos;

    QString errorXml;
    const std::optional<QList<Entrada>> esperadas = lecturaIndependiente(datos, errorXml);
    QString error;
    const QList<Entrada> leidas = abre(datos, error);
    // A file the program refuses must also be refused by the DOM. Such files are listed and
    // skipped, not compared.
    if (!error.isEmpty()) {
      rechazados << ruta + QStringLiteral(": ") + error;
      EXPECT_FALSE(esperadas.has_value()) << "a well-formed file was refused: " << error.toStdString();
      continue;
    }
    // Accepted by the program but refused by the DOM is a failure.
    ASSERT_TRUE(esperadas.has_value()) << "read, but the DOM refuses it: " << errorXml.toStdString();
    QString diferencia;
    EXPECT_TRUE(iguales(leidas, *esperadas, diferencia)) << diferencia.toStdString();
    EXPECT_FALSE(leidas.isEmpty());
    entradas += leidas.size();
    // The language is taken to be the name of the folder holding the file.
    idiomas << QFileInfo(ruta).dir().dirName();

    // Round trip: the entries read are saved as KVTML and read back, and must come back unchanged.
    zuvovidodara::modelo::Glosario glosario;
    glosario.pon(leidas);
    const QString copia = carpeta.filePath(QStringLiteral("copia.kvtml"));
    ASSERT_TRUE(glosario.graba(copia, intercambio::Formato::Kvtml));
    QFile grabado(copia);
    ASSERT_TRUE(grabado.open(QIODevice::ReadOnly));
    // `error` is overwritten by this second read, so the check that follows concerns the saved
    // copy.
    EXPECT_TRUE(iguales(abre(grabado.readAll(), error), leidas, diferencia))
        << "saved and read again: " << diferencia.toStdString();
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
  }
  std::cout << "KVTML corpus: " << archivos << " files, " << idiomas.size() << " languages, " << entradas
            << " entries read; " << rechazados.size() << " refused\n";
  for (const QString& rechazado : rechazados) std::cout << "  refused " << rechazado.toStdString() << '\n';
  // Fewer than 301 files means the corpus was not fully found.
  EXPECT_GT(archivos, 300);
}

}  // namespace
