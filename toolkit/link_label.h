// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A line of text some of whose parts are links, such as a list of file names to
// open. The parts are plain text: nothing in them is read as markup.

#include "toolkit/control.h"

#include <QList>
#include <QString>
#include <functional>

class QLabel;

namespace tk {

class Container;

class LinkLabel : public Control {
 public:
  struct Part {
    QString text;
    // What onLinkClicked is handed for this part; empty for plain text.
    QString link;
  };

  LinkLabel(Container& parent, const QString& name);

  void setParts(const QList<Part>& parts);
  // Long lines break between words onto the lines below, instead of running on.
  void setWordWrap(bool wrap);
  const QList<Part>& parts() const { return parts_; }
  // The line as read, links and all.
  QString caption() const;
  // Runs the click on a link as if the user had made it.
  void clickLink(const QString& link);

  std::function<void(const QString& link)> onLinkClicked;

 protected:
  QString accessibleText() const override;

 private:
  QLabel* const label_;
  QList<Part> parts_;
};

}  // namespace tk
