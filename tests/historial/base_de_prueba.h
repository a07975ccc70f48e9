// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the answer-store tests share: the picture their runs are on, and one value
// read straight from the history's file.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

inline const QString Rios = QStringLiteral("/clase/Rios.gif");

// Runs `orden` on its own connection; the first column of the first row.
inline QVariant valor(const QString& ruta, const QString& orden) {
  QVariant v;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("mira"));
    db.setDatabaseName(ruta);
    if (db.open()) {
      QSqlQuery q(db);
      if (q.exec(orden) && q.next()) v = q.value(0);
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("mira"));
  return v;
}
