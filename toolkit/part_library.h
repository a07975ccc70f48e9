// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The parts of the programs built as libraries of their own and loaded on first
// use (the charts, printing): each brings libraries that most sessions never need,
// and that every start would otherwise load.

#include <QFunctionPointer>
#include <QString>

namespace tk {

// `function` of the part `part` (its library's name without "lib" and ".so"), or
// null when the part cannot be loaded; the first call loads it, once.
QFunctionPointer partFunction(const QString& part, const char* function);

// Where the parts are looked for: beside the programs as installed, unless a test
// program, which lives elsewhere in the build, names the build's own folder.
QString partFolder();
void setPartFolder(const QString& folder);

}  // namespace tk
