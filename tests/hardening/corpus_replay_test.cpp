// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzzers' corpora, replayed through the same targets in the normal build: every
// input the fuzzers kept, including those that once found a fault, must pass.

#include "fuzz/fuzz_targets.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

// Records a broken property as a non-fatal gtest failure at the reported file and line, so the
// replay goes on through the remaining inputs and targets.
void fuzzFailure(const char* condition, const char* file, int line) {
  ADD_FAILURE_AT(file, line) << "property broken: " << condition;
}

namespace {

// The name is both the corpus subfolder to read and the trace label; run gets each input's bytes,
// and done is called once after that target's last input.
struct Target {
  const char* name;
  int (*run)(const uint8_t*, size_t);
  void (*done)();
};

// Stands in as done for every target that has nothing to finish after its inputs.
void nothing() {}

TEST(CorpusReplay, EveryKeptInputPasses) {
  const Target targets[] = {
      {"points_reader", fuzzPointsReader, nothing},
      {"definitions_reader", fuzzDefinitionsReader, nothing},
      {"windows1252", fuzzWindows1252, nothing},
      {"x_number", fuzzXNumber, nothing},
      {"picture", fuzzPicture, fuzzPictureDone},
      {"delimited_text", fuzzDelimitedText, nothing},
      {"kvtml", fuzzKvtml, nothing},
      {"lesson_package", fuzzLessonPackage, nothing},
  };
  for (const Target& target : targets) {
    SCOPED_TRACE(target.name);
    const QDir corpus(QStringLiteral(FUZZ_CORPUS_FOLDER "/") + QLatin1String(target.name));
    // Files only, sorted by name, so the replay order is the same on every run.
    const QStringList inputs = corpus.entryList(QDir::Files, QDir::Name);
    // Fewer than three inputs usually means a missing or misnamed folder, which would otherwise
    // pass with nothing replayed.
    EXPECT_GE(inputs.size(), 3) << "a corpus to replay";
    for (const QString& input : inputs) {
      SCOPED_TRACE(input.toStdString());
      QFile file(corpus.filePath(input));
      // A fatal assertion, so one unreadable input ends the whole test rather than only this
      // target.
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      const QByteArray bytes = file.readAll();
      // The return value is not checked; broken properties arrive through fuzzFailure instead.
      target.run(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    }
    target.done();
  }
}

}  // namespace
