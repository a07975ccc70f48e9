// SPDX-License-Identifier: GPL-3.0-or-later
#include "comun/typed_answer.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

namespace comun {

namespace {

icu::UnicodeString aIcu(const QString& texto) {
  return {reinterpret_cast<const UChar*>(texto.utf16()), static_cast<int32_t>(texto.size())};
}

QString desdeIcu(const icu::UnicodeString& texto) {
  return QString(reinterpret_cast<const QChar*>(texto.getBuffer()), texto.length());
}

bool esMarca(UChar32 c) {
  const int8_t tipo = u_charType(c);
  return tipo == U_NON_SPACING_MARK || tipo == U_COMBINING_SPACING_MARK || tipo == U_ENCLOSING_MARK;
}

bool llevaAcentos(UChar32 base) {
  UErrorCode estado = U_ZERO_ERROR;
  const UScriptCode escritura = uscript_getScript(base, &estado);
  return U_SUCCESS(estado) &&
         (escritura == USCRIPT_LATIN || escritura == USCRIPT_GREEK || escritura == USCRIPT_CYRILLIC);
}

// Latin letters whose stroke or missing dot is their accent, though Unicode
// decomposes none of them: after case folding only the small ones are left.
UChar32 sinTrazo(UChar32 c) {
  switch (c) {
    case 0x0131:
      return u'i';  // ı
    case 0x0142:
      return u'l';  // ł
    case 0x00F8:
      return u'o';  // ø
    case 0x0111:
      return u'd';  // đ
    case 0x0127:
      return u'h';  // ħ
    default:
      return c;
  }
}

}  // namespace

QString formaComparable(const QString& texto) {
  UErrorCode estado = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(estado);
  if (U_FAILURE(estado)) return texto.trimmed().toCaseFolded();
  icu::UnicodeString plegado = aIcu(texto.trimmed());
  plegado.foldCase(U_FOLD_CASE_DEFAULT);
  // Folding can undo a decomposition ("İ" becomes "i" and a dot above), so it comes first.
  const icu::UnicodeString descompuesto = nfd->normalize(plegado, estado);
  if (U_FAILURE(estado)) return texto.trimmed().toCaseFolded();
  icu::UnicodeString resultado;
  UChar32 base = 0;
  for (int32_t i = 0; i < descompuesto.length(); i = descompuesto.moveIndex32(i, 1)) {
    const UChar32 c = descompuesto.char32At(i);
    if (esMarca(c)) {
      if (!llevaAcentos(base)) resultado.append(c);
      continue;
    }
    base = c;
    resultado.append(llevaAcentos(c) ? sinTrazo(c) : c);
  }
  return desdeIcu(resultado);
}

bool respuestaEscritaCorrecta(const QString& preguntado, const QString& escrito) {
  const QString dado = formaComparable(escrito);
  return !dado.isEmpty() && dado == formaComparable(preguntado);
}

}  // namespace comun
