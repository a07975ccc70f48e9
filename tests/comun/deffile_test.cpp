// SPDX-License-Identifier: GPL-3.0-or-later
#include "comun/deffile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <ostream>
#include <vector>

using namespace comun;

using Fichas = std::vector<FichaDef>;

namespace comun {
// EXPECT_EQ on records and on vectors of them needs this equality over both fields.
bool operator==(const FichaDef& a, const FichaDef& b) { return a.Termino == b.Termino && a.Texto == b.Texto; }

// Lets gtest print a record as {"term", "text"} in failure messages.
void PrintTo(const FichaDef& f, std::ostream* os) {
  *os << "{\"" << f.Termino.toStdString() << "\", \"" << f.Texto.toStdString() << "\"}";
}
}  // namespace comun

namespace {

// Names each instance after its row's nombre, so those names must be valid gtest names: letters,
// digits and underscores.
template <typename Fila>
std::string nombreDeFila(const testing::TestParamInfo<Fila>& info) {
  return info.param.nombre;
}

// A file that cannot be opened reads as <unreadable>, which no expected content here equals.
QByteArray contenido(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<unreadable>";
  return f.readAll();
}

// Truncates any earlier content and fails unless every byte is written.
void guarda(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// Creates the file, writes every record and closes it, giving false at the first step that fails;
// it gives true only when close succeeds too.
bool escribe(const QString& path, const Fichas& fichas) {
  EscritorDef escritor;
  if (!escritor.create(path)) return false;
  for (const FichaDef& f : fichas) {
    if (!escritor.write(f)) return false;
  }
  return escritor.close();
}

struct Lectura {
  bool abierto = false;
  Fichas fichas;
  bool danada = false;
};

// Reads records until atEnd. A failing record marks the result damaged and ends the loop, keeping
// the records before it. In every case one more next must then fail.
Lectura lee(const QString& path) {
  Lectura r;
  LectorDef lector;
  r.abierto = lector.open(path);
  if (!r.abierto) return r;
  FichaDef f;
  while (!lector.atEnd()) {
    if (!lector.next(f)) {
      r.danada = true;
      // A damaged record closes the reader.
      EXPECT_TRUE(lector.atEnd());
      EXPECT_TRUE(lector.resto().isEmpty());
      break;
    }
    r.fichas.push_back(f);
  }
  EXPECT_FALSE(lector.next(f)) << "nothing may follow the end";
  return r;
}

class DefFileTest : public testing::Test {
 protected:
  QString ruta(const QString& nombre) const { return dir_.filePath(nombre); }
  // Entries of the folder, to see that no temporary file was left behind.
  QStringList entradas() const {
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }

  // Each test gets its own empty temporary folder, removed with the fixture.
  QTemporaryDir dir_;
};

}  // namespace

// --- Round trips ---------------------------------------------------------

struct IdaYVuelta {
  const char* nombre;
  Fichas fichas;
};
void PrintTo(const IdaYVuelta& fila, std::ostream* os) { *os << fila.nombre; }

class DefFileIdaYVuelta : public DefFileTest, public testing::WithParamInterface<IdaYVuelta> {};

// Writing the row's records and reading them back must give the same records, none of them
// damaged.
TEST_P(DefFileIdaYVuelta, ReadsBackWhatWasWritten) {
  const QString path = ruta("glosario.def");
  ASSERT_TRUE(escribe(path, GetParam().fichas));
  const Lectura r = lee(path);
  ASSERT_TRUE(r.abierto);
  EXPECT_FALSE(r.danada);
  EXPECT_EQ(r.fichas, GetParam().fichas);
}

// The rows cover no records, CR LF and lone CR or LF inside a text, commas, spaces around fields,
// accents and typographic signs, empty fields, and a text of 5000 + 2 + 5000 = 10002 characters.
INSTANTIATE_TEST_SUITE_P(
    Fichas, DefFileIdaYVuelta,
    testing::Values(
        IdaYVuelta{"sin_fichas", {}}, IdaYVuelta{"una_ficha", {{"casa", "vivienda"}}},
        IdaYVuelta{"saltos_de_linea", {{"poema", "primera línea\r\nsegunda\r\n\r\ncuarta\r\n"}, {"b", "c"}}},
        IdaYVuelta{"saltos_sueltos", {{"cr", "a\rb"}, {"lf", "a\nb"}, {"fin", "x\n"}}},
        IdaYVuelta{"comas", {{"uno, dos", "tres, cuatro,"}, {",", ","}}},
        IdaYVuelta{"espacios_alrededor", {{" casa", "texto "}, {"  ", "   "}, {"casa  ", "  x  "}}},
        IdaYVuelta{"acentos", {{"Cádiz", "¿Dónde está? ¡Aquí!"}, {"ÑANDÚ", "ñandú – ave “corredora” … 5 €"}}},
        IdaYVuelta{"campos_vacios", {{"", "sin término"}, {"sin texto", ""}}},
        IdaYVuelta{"termino_y_texto_vacios", {{"", ""}, {"", ""}, {"a", "b"}}},
        IdaYVuelta{"texto_largo", {{"largo", QString(5000, u'é') + "\r\n" + QString(5000, u'x')}}}),
    nombreDeFila<IdaYVuelta>);

TEST_F(DefFileTest, WritesTheExactBytes) {
  const QString path = ruta("glosario.def");
  ASSERT_TRUE(escribe(path, {{"Cádiz", "Ciudad\r\nandaluza"}, {"", ""}, {" a, b ", "“x” €"}}));
  // Each field is quoted, a comma joins the two fields, and CR LF ends the record while CR LF
  // inside a text is kept. Letters go out in Windows-1252: á as E1, the curly quotes as 93 and 94,
  // € as 80.
  EXPECT_EQ(contenido(path), QByteArray("\"C\xE1"
                                        "diz\",\"Ciudad\r\nandaluza\"\r\n"
                                        "\"\",\"\"\r\n"
                                        "\" a, b \",\"\x93x\x94 \x80\"\r\n"));
}

// --- Reading bytes as found on disk ---------------------------------------

struct Analisis {
  const char* nombre;
  QByteArray bytes;
  Fichas esperadas;
  bool danada;
};
void PrintTo(const Analisis& fila, std::ostream* os) { *os << fila.nombre; }

class DefFileAnalisis : public DefFileTest, public testing::WithParamInterface<Analisis> {};

// Bytes as they might be found on disk are read with the same loop; each row gives the records
// expected and whether a damaged record ended the read.
TEST_P(DefFileAnalisis, ReadsTheRecords) {
  const QString path = ruta("glosario.def");
  guarda(path, GetParam().bytes);
  const Lectura r = lee(path);
  ASSERT_TRUE(r.abierto);
  EXPECT_EQ(r.fichas, GetParam().esperadas);
  EXPECT_EQ(r.danada, GetParam().danada);
}

// A last record that has only its term, or one with an unclosed quote, is damaged, and only the
// records before it are kept. A comma and a line end give an empty text, but a comma and only
// spaces at the end of the file are damage. Blank lines are skipped, and the last record needs no
// line end. Unquoted fields lose spaces on both sides. After a closing quote, anything up to the
// next comma or line end is skipped, and a line break may stand in for the comma.
INSTANTIATE_TEST_SUITE_P(
    Bytes, DefFileAnalisis,
    testing::Values(
        Analisis{"archivo_vacio", "", {}, false}, Analisis{"solo_lineas_en_blanco", "\r\n  \r\n\n", {}, false},
        Analisis{"ultima_ficha_sin_texto", "\"a\",\"b\"\r\n\"c\"\r\n", {{"a", "b"}}, true},
        Analisis{"ultima_ficha_sin_texto_ni_salto", "\"a\",\"b\"\r\n\"c\"", {{"a", "b"}}, true},
        Analisis{"ultima_ficha_acaba_en_coma", "\"a\",\"b\"\r\n\"c\",", {{"a", "b"}}, true},
        Analisis{"ultima_ficha_acaba_en_coma_y_espacios", "\"a\",\"b\"\r\n\"c\",  ", {{"a", "b"}}, true},
        Analisis{"termino_sin_comillas_al_final", "\"a\",\"b\"\r\nc", {{"a", "b"}}, true},
        Analisis{"comilla_sin_cerrar_en_el_texto", "\"a\",\"b\"\r\n\"c\",\"sin cerrar\r\n", {{"a", "b"}}, true},
        Analisis{"comilla_sin_cerrar_en_el_termino", "\"a\",\"b\"\r\n\"c,d\r\n", {{"a", "b"}}, true},
        Analisis{"lineas_en_blanco_al_final", "\"a\",\"b\"\r\n\r\n  \r\n\n\r", {{"a", "b"}}, false},
        Analisis{
            "lineas_en_blanco_entre_fichas", "\"a\",\"b\"\r\n\r\n\r\n\"c\",\"d\"\r\n", {{"a", "b"}, {"c", "d"}}, false},
        Analisis{"sin_salto_tras_la_ultima", "\"a\",\"b\"\r\n\"c\",\"d\"", {{"a", "b"}, {"c", "d"}}, false},
        Analisis{"sin_comillas_pierde_espacios_finales",
                 "casa   ,una vivienda   \r\nb,c\r\n",
                 {{"casa", "una vivienda"}, {"b", "c"}},
                 false},
        Analisis{"sin_comillas_al_final_del_archivo", "\"a\",texto  ", {{"a", "texto"}}, false},
        Analisis{"sin_comillas_vacio", "\"a\",\r\n\"c\",\"d\"\r\n", {{"a", ""}, {"c", "d"}}, false},
        Analisis{"comilla_dentro_de_campo_sin_comillas", "a\"b,c\"d\r\n", {{"a\"b", "c\"d"}}, false},
        Analisis{
            "espacios_antes_de_los_campos", "   \"a\"  ,    \"b\"\r\n  c ,  d \r\n", {{"a", "b"}, {"c", "d"}}, false},
        Analisis{"se_salta_lo_que_sigue_a_la_comilla",
                 "\"a\"xyz,\"b\" basura\r\n\"c\",\"d\"\r\n",
                 {{"a", "b"}, {"c", "d"}},
                 false},
        Analisis{"se_salta_hasta_el_final_del_archivo", "\"a\",\"b\"basura", {{"a", "b"}}, false},
        Analisis{"campos_separados_por_salto", "\"a\"\r\n\"b\"\r\n", {{"a", "b"}}, false},
        Analisis{"cr_y_lf_sueltos_como_fin_de_linea",
                 "\"a\",\"b\"\r\"c\",\"d\"\n\"e\",\"f\"",
                 {{"a", "b"}, {"c", "d"}, {"e", "f"}},
                 false},
        Analisis{"comas_y_saltos_entre_comillas", "\"a, b\",\"c,\r\nd\"\r\n", {{"a, b", "c,\r\nd"}}, false},
        Analisis{"bytes_windows_1252",
                 "\"C\xE1"
                 "diz\",\"\x93hola\x94 \x80\"\r\n",
                 {{"Cádiz", "“hola” €"}},
                 false},
        Analisis{"nul_dentro_de_un_campo",
                 QByteArray("\"a\0b\",\"c\"\r\n", 11),
                 {{QString("a") + QChar(0) + "b", "c"}},
                 false}),
    nombreDeFila<Analisis>);

// An empty file is at its end as soon as it opens, and next fails.
TEST_F(DefFileTest, EmptyFileIsAtEndAtOnce) {
  const QString path = ruta("vacio.def");
  guarda(path, "");
  LectorDef lector;
  ASSERT_TRUE(lector.open(path));
  EXPECT_TRUE(lector.atEnd());
  FichaDef f;
  EXPECT_FALSE(lector.next(f));
}

TEST_F(DefFileTest, ReaderStandsAtTheNextRecord) {
  const QByteArray primera = "\"a\",\"uno\r\ndos\"\r\n";
  const QByteArray segunda = "\" b \",\"x, y\"\r\n";
  const QByteArray colaEnBlanco = "\r\n  \r\n";
  const QString path = ruta("glosario.def");
  guarda(path, primera + segunda + colaEnBlanco);

  LectorDef lector;
  ASSERT_TRUE(lector.open(path));
  // resto() is every byte not yet read, starting at the next record.
  EXPECT_EQ(lector.resto(), primera + segunda + colaEnBlanco);
  FichaDef f;
  ASSERT_TRUE(lector.next(f));
  EXPECT_EQ(lector.resto(), segunda + colaEnBlanco);
  EXPECT_FALSE(lector.atEnd());
  ASSERT_TRUE(lector.next(f));
  EXPECT_EQ(f, (FichaDef{" b ", "x, y"}));
  EXPECT_EQ(lector.resto(), colaEnBlanco);
  // After the last record the reader is at its end, though the blank lines are still in resto;
  // close empties resto.
  EXPECT_TRUE(lector.atEnd());
  lector.close();
  EXPECT_TRUE(lector.atEnd());
  EXPECT_TRUE(lector.resto().isEmpty());
}

TEST_F(DefFileTest, UnreadRecordsCarryOverUnchanged) {
  // Bytes a writer would not produce, to see that they pass through untouched.
  const QByteArray resto = "  sin, comillas  \r\n\"c\"x,\"\x81\x90\"\n";
  const QString path = ruta("glosario.def");
  guarda(path, "\"a\",\"b\"\r\n" + resto);

  LectorDef lector;
  ASSERT_TRUE(lector.open(path));
  FichaDef f;
  ASSERT_TRUE(lector.next(f));
  f.Texto = "cambiado";

  EscritorDef escritor;
  ASSERT_TRUE(escritor.create(path));
  ASSERT_TRUE(escritor.write(f));
  // The record is written changed and the unread bytes are copied raw after it, so the file is
  // rewritten from the reader's own remainder.
  ASSERT_TRUE(escritor.writeRaw(lector.resto()));
  ASSERT_TRUE(escritor.close());
  EXPECT_EQ(contenido(path), "\"a\",\"cambiado\"\r\n" + resto);
}

TEST_F(DefFileTest, ParserLeavesPositionAloneOnDamage) {
  const QByteArray datos = "\"a\",\"b\"\r\n\"c\",\"sin cerrar";
  qsizetype pos = 0;
  FichaDef f;
  // leeFicha reads a byte array from pos; after the 9 bytes of "a","b" and CR LF, pos stands at
  // the second record.
  ASSERT_EQ(leeFicha(datos, pos, f), LecturaFicha::Leida);
  EXPECT_EQ(pos, 9);
  const FichaDef anterior = f;
  // On damage neither pos nor the record is touched.
  EXPECT_EQ(leeFicha(datos, pos, f), LecturaFicha::Danada);
  EXPECT_EQ(pos, 9);
  EXPECT_EQ(f, anterior);
  // A position before the start, or more than one past the end, is also damage.
  for (const qsizetype fuera : {qsizetype(-1), datos.size() + 1}) {
    qsizetype p = fuera;
    EXPECT_EQ(leeFicha(datos, p, f), LecturaFicha::Danada);
  }
}

TEST_F(DefFileTest, OpenFailsOnMissingFileAndFolder) {
  LectorDef lector;
  // A failed open leaves the reader at its end, so next fails.
  EXPECT_FALSE(lector.open(ruta("no-existe.def")));
  EXPECT_TRUE(lector.atEnd());
  FichaDef f;
  EXPECT_FALSE(lector.next(f));
  ASSERT_TRUE(QDir(dir_.path()).mkdir("carpeta.def"));
  // A folder cannot be opened as a file.
  EXPECT_FALSE(lector.open(ruta("carpeta.def")));
}

// --- Writer -------------------------------------------------------------

TEST_F(DefFileTest, WritingNoRecordsEmptiesTheFile) {
  // An empty list still writes, replacing the old content with an empty file.
  const QString path = ruta("glosario.def");
  guarda(path, "\"a\",\"b\"\r\n");
  ASSERT_TRUE(escribe(path, {}));
  EXPECT_TRUE(QFileInfo::exists(path));
  EXPECT_EQ(contenido(path), QByteArray());
}

TEST_F(DefFileTest, AbandonedWriterLeavesOldFile) {
  const QString path = ruta("glosario.def");
  const QByteArray viejo = "\"viejo\",\"texto\"\r\n";
  guarda(path, viejo);
  {
    // The writer goes out of scope without close: the old file must stay, and no temporary file
    // may be left in the folder.
    EscritorDef escritor;
    ASSERT_TRUE(escritor.create(path));
    ASSERT_TRUE(escritor.write({"nuevo", "texto"}));
  }
  EXPECT_EQ(contenido(path), viejo);
  EXPECT_EQ(entradas(), QStringList{"glosario.def"});
}

TEST_F(DefFileTest, WriterCreatedAgainDropsThePreviousFile) {
  const QString primero = ruta("uno.def");
  const QString segundo = ruta("dos.def");
  EscritorDef escritor;
  ASSERT_TRUE(escritor.create(primero));
  ASSERT_TRUE(escritor.write({"a", "b"}));
  // Creating again drops the first file, which never appears; close then commits the second one,
  // empty.
  ASSERT_TRUE(escritor.create(segundo));
  ASSERT_TRUE(escritor.close());
  EXPECT_FALSE(QFileInfo::exists(primero));
  EXPECT_EQ(contenido(segundo), QByteArray());
}

TEST_F(DefFileTest, UnwritableTargetFails) {
  const QString archivo = ruta("no-es-carpeta");
  guarda(archivo, "x");
  EscritorDef escritor;
  // A path below a plain file cannot be created. Every later call fails, and the file is left as
  // it was.
  EXPECT_FALSE(escritor.create(archivo + "/glosario.def"));
  EXPECT_FALSE(escritor.write({"a", "b"}));
  EXPECT_FALSE(escritor.writeRaw("x"));
  EXPECT_FALSE(escritor.close());
  EXPECT_EQ(contenido(archivo), "x");
}

TEST_F(DefFileTest, FailedCommitIsReported) {
  // The target turns into a folder while the writer works: the commit cannot
  // replace it and must say so, leaving what is there alone.
  const QString path = ruta("glosario.def");
  EscritorDef escritor;
  ASSERT_TRUE(escritor.create(path));
  ASSERT_TRUE(escritor.write({"a", "b"}));
  // After create, a folder with a file inside it takes the target's name, so close cannot put the
  // new file there.
  ASSERT_TRUE(QDir(dir_.path()).mkdir("glosario.def"));
  guarda(path + "/dentro", "y");
  EXPECT_FALSE(escritor.close());
  EXPECT_TRUE(QFileInfo(path).isDir());
  EXPECT_EQ(contenido(path + "/dentro"), "y");
  EXPECT_EQ(entradas(), QStringList{"glosario.def"});
}

struct ConComillas {
  const char* nombre;
  FichaDef ficha;
};
void PrintTo(const ConComillas& fila, std::ostream* os) { *os << fila.nombre; }

class DefFileComillas : public DefFileTest, public testing::WithParamInterface<ConComillas> {};

// The format cannot hold a double quote inside a field: writing one would split
// the record and misread every record after it, so the whole write fails.
TEST_P(DefFileComillas, RecordWithQuoteFailsAndKeepsOldFile) {
  const QString path = ruta("glosario.def");
  const QByteArray viejo = "\"viejo\",\"texto\"\r\n";
  guarda(path, viejo);
  // fichaEscribible tells beforehand that a straight double quote cannot be written.
  EXPECT_FALSE(fichaEscribible(GetParam().ficha));

  EscritorDef escritor;
  ASSERT_TRUE(escritor.create(path));
  ASSERT_TRUE(escritor.write({"bien", "escrito"}));
  EXPECT_FALSE(escritor.write(GetParam().ficha));
  // Once one write fails, the writer refuses the rest and close fails, so nothing is committed.
  EXPECT_FALSE(escritor.write({"despues", "de fallar"}));
  EXPECT_FALSE(escritor.close());
  EXPECT_EQ(contenido(path), viejo);
  EXPECT_EQ(entradas(), QStringList{"glosario.def"});
}

INSTANTIATE_TEST_SUITE_P(Fichas, DefFileComillas,
                         testing::Values(ConComillas{"en_el_termino", {"dice \"hola\"", "x"}},
                                         ConComillas{"en_el_texto", {"x", "pulgadas: 5\""}},
                                         ConComillas{"solo_una_comilla", {"\"", ""}}),
                         nombreDeFila<ConComillas>);

// Curly quotes and guillemets are not the straight quote, so they may be written.
TEST(DefFile, TypographicQuotesAreWritable) { EXPECT_TRUE(fichaEscribible({"“hola”", "‘x’ «y»"})); }

// --- Same term ----------------------------------------------------------

struct ParTerminos {
  const char* nombre;
  QString a;
  QString b;
  bool mismo;
};
void PrintTo(const ParTerminos& fila, std::ostream* os) { *os << fila.nombre; }

class MismoTermino : public testing::TestWithParam<ParTerminos> {};

// Checked both ways round, since the comparison must be symmetric.
TEST_P(MismoTermino, ComparesUpperCase) {
  EXPECT_EQ(mismoTermino(GetParam().a, GetParam().b), GetParam().mismo);
  EXPECT_EQ(mismoTermino(GetParam().b, GetParam().a), GetParam().mismo);
}

// Terms match when they are equal in upper case. Case alone may differ, but spaces and accents may
// not. ß matches SS because it grows in upper case, while ß against S does not match.
INSTANTIATE_TEST_SUITE_P(Terminos, MismoTermino,
                         testing::Values(ParTerminos{"acento_en_mayusculas", "CÁDIZ", "cádiz", true},
                                         ParTerminos{"enie", "ÑANDÚ", "ñandú", true},
                                         ParTerminos{"mezcla", "CaSa", "cAsA", true},
                                         ParTerminos{"espacio_delante", " casa", "casa", false},
                                         ParTerminos{"espacio_detras", "casa ", "casa", false},
                                         ParTerminos{"acento_no_es_la_misma_letra", "cadiz", "cádiz", false},
                                         ParTerminos{"letras_distintas", "casa", "cosa", false},
                                         ParTerminos{"vacios", "", "", true},
                                         ParTerminos{"vacio_y_espacio", "", " ", false},
                                         ParTerminos{"eszett_crece_al_pasar_a_mayusculas", "straße", "STRASSE", true},
                                         ParTerminos{"prefijo_tras_eszett", "ß", "S", false}),
                         nombreDeFila<ParTerminos>);

// --- Finding a file whatever its letter case ------------------------------

struct Busqueda {
  const char* nombre;
  QString buscado;
  QString encontrado;  // empty: none
};
void PrintTo(const Busqueda& fila, std::ostream* os) { *os << fila.nombre; }

class BuscaArchivo : public DefFileTest, public testing::WithParamInterface<Busqueda> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QDir raiz(dir_.path());
    ASSERT_TRUE(raiz.mkdir("datos"));
    ASSERT_TRUE(raiz.mkdir("datos/Subcarpeta"));
    // datos holds an exact pair and a pair differing only in case, a hidden file, an accented name
    // and a subfolder; fuera.def lies outside it.
    for (const char* nombre : {"Glosario.DEF", ".oculto.def", "A.txt", "a.txt", "cádiz.def", "Fuera.def"})
      guarda(raiz.filePath(QString("datos/") + nombre), "x");
    guarda(raiz.filePath("fuera.def"), "x");
  }
};

TEST_P(BuscaArchivo, FindsTheFile) {
  const QString carpeta = ruta("datos");
  // An empty encontrado means no file is found, so the result must be empty.
  const QString esperado = GetParam().encontrado.isEmpty() ? QString() : carpeta + "/" + GetParam().encontrado;
  EXPECT_EQ(buscaArchivoSinMayusculas(carpeta, GetParam().buscado), esperado);
}

INSTANTIATE_TEST_SUITE_P(Nombres, BuscaArchivo,
                         testing::Values(Busqueda{"exacto", "Glosario.DEF", "Glosario.DEF"},
                                         Busqueda{"otras_mayusculas", "glosario.def", "Glosario.DEF"},
                                         Busqueda{"otras_mayusculas_con_acento", "CÁDIZ.DEF", "cádiz.def"},
                                         Busqueda{"exacto_antes_que_el_primero", "a.txt", "a.txt"},
                                         Busqueda{"primero_por_nombre", "A.TXT", "A.txt"},
                                         Busqueda{"no_existe", "nada.def", ""},
                                         Busqueda{"oculto_exacto", ".oculto.def", ".oculto.def"},
                                         Busqueda{"oculto_con_otras_mayusculas", ".OCULTO.DEF", ""},
                                         Busqueda{"carpeta_no_es_archivo", "subcarpeta", ""},
                                         Busqueda{"carpeta_exacta_no_es_archivo", "Subcarpeta", ""},
                                         Busqueda{"no_sale_de_la_carpeta", "../fuera.def", ""},
                                         Busqueda{"ruta_dentro_de_la_carpeta", "Subcarpeta/../Glosario.DEF", ""},
                                         Busqueda{"punto_punto", "..", ""}, Busqueda{"vacio", "", ""}),
                         nombreDeFila<Busqueda>);
