// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_fixture.h"

#include "toolkit/file_dialog_filter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>

using namespace tk;

// The fixture's scripted services take the place of a real box: the queued answer is returned by
// the first call and each call is recorded.
TEST_F(ToolkitTest, MessageBoxGoesThroughTheScriptedServices) {
  services.messageBoxAnswers = {ResultCancel};
  EXPECT_EQ(MsgBox(QStringLiteral("¿Seguir?"), Buttons::OkCancel, Icon::None, QStringLiteral("Atención")),
            ResultCancel);
  // With the queue used up, a box with the default buttons is expected to answer ResultOk.
  EXPECT_EQ(MsgBox(QStringLiteral("Hecho")), ResultOk);
  ASSERT_EQ(services.messageBoxes.size(), 2);
  EXPECT_EQ(services.messageBoxes[0].title, "Atención");
  EXPECT_EQ(services.messageBoxes[0].buttons, Buttons::OkCancel);
  // Without a title the box shows the program's name.
  EXPECT_EQ(services.messageBoxes[1].title, QCoreApplication::applicationName());
  EXPECT_EQ(services.messageBoxes[1].icon, Icon::None);
}

// "*." in a filter lists the files with no extension (a glossary saved as "Relieve"),
// beside those its other patterns match, in Qt's own file dialog.
TEST_F(ToolkitTest, AFilterWithStarDotListsNamesWithoutExtension) {
  // One name without extension, two with, and a subfolder; the folder is expected under both
  // filters.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* name : {"Relieve", "rios.def", "notas.txt"}) {
    QFile file(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Tema")));
  struct Row {
    const char* name;
    QString filter;
    QStringList listed;
  };
  const Row rows[] = {
      {"with *.",
       QStringLiteral("Definiciones (*.def *.)"),
       {QStringLiteral("Relieve"), QStringLiteral("rios.def"), QStringLiteral("Tema")}},
      {"without it, as before", QStringLiteral("Texto (*.txt)"), {QStringLiteral("notas.txt"), QStringLiteral("Tema")}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QFileDialog dialog(nullptr, QStringLiteral("Abrir"), dir.path(), row.filter);
    // Qt's own dialog is needed so that its child named "listView" exists and can be read.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Applied before the dialog is shown, so its first listing already uses the widened filter.
    listNamesWithoutExtension(dialog);
    dialog.show();
    const auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    ASSERT_NE(view, nullptr);
    QStringList listed;
    // The dialog's model fills in the background, so the list is read again after each pass of the
    // event loop, of up to 50 ms, for at most five seconds, stopping as soon as it matches.
    for (QDeadlineTimer limit(5000); !limit.hasExpired(); QCoreApplication::processEvents(QEventLoop::AllEvents, 50)) {
      listed.clear();
      for (int i = 0; i < view->model()->rowCount(view->rootIndex()); ++i)
        listed << view->model()->index(i, 0, view->rootIndex()).data().toString();
      // Sorting makes the comparison independent of the order the view lists names in.
      listed.sort(Qt::CaseInsensitive);
      if (listed == row.listed) break;
    }
    // On a timeout this reports the last listing seen.
    EXPECT_EQ(listed, row.listed);
  }
}
