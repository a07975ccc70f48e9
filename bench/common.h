// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every benchmark program shares: an offscreen application around Google
// Benchmark, the folder run.sh made the pictures in, and timing another program.

#include <QString>
#include <QStringList>

namespace bench {

// Runs the benchmarks named on the command line inside a QApplication on the
// offscreen platform. "--data=FOLDER" names the folder of the generated files;
// "--smoke" asks the cases for a quick run on small data, with no timing goal.
// Fails when any case could not run, so that a broken case never passes unseen.
int run(int argc, char** argv);

// Whether this is a smoke run: cases that make their own data make little of it
// and check what they did, never how fast.
bool smoke();

// A file of the data folder.
QString data(const QString& name);

// Starts a program (no shell) with its output thrown away and waits for it.
// Returns its exit status, or -1 when it could not be started.
int runProgram(const QStringList& arguments, const QStringList& extraEnvironment = {});

}  // namespace bench
