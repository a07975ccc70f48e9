// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The comma-separated fields both text formats are made of: a field is either
// quoted (anything up to the next quote, no escape) or runs to the next comma or
// line end.

#include <QByteArrayView>
#include <optional>

namespace comun {

// How a format pads its fields: what is skipped before a field, and what is cut
// from both ends of a field written without quotes. The two formats were never
// padded alike, and files in the wild rely on each.
struct RellenoDeCampo {
  bool (*antes)(char);
  bool (*alrededor)(char);
};

// The field at pos; pos moves past its separator (a comma or one line end: CR LF,
// CR or LF). Whatever stands between a closing quote and the separator is dropped.
// Empty when the data ends before the field or inside its quotes.
std::optional<QByteArrayView> leeCampo(QByteArrayView datos, qsizetype& pos, RellenoDeCampo relleno);

}  // namespace comun
