// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "translations/catalogues.h"

#include <QCoreApplication>
#include <QTranslator>

namespace tktest {

// Installs a language's catalogue for one test and takes it away after, so that the
// other tests of the process keep the Spanish they assert.
class Catalogue {
 public:
  explicit Catalogue(translations::Language language) {
    const QString file = translations::catalogueFor(language);
    loaded_ = !file.isEmpty() && translator_.load(file) && QCoreApplication::installTranslator(&translator_);
  }
  ~Catalogue() { QCoreApplication::removeTranslator(&translator_); }
  Catalogue(const Catalogue&) = delete;
  Catalogue& operator=(const Catalogue&) = delete;
  bool loaded() const { return loaded_; }

 private:
  QTranslator translator_;
  bool loaded_ = false;
};

}  // namespace tktest
