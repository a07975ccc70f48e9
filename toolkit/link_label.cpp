// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/link_label.h"

#include <QLabel>
#include <QUrl>

namespace tk {

// Rich text so that links show. External opening is off, so every click goes through clickLink and
// onLinkClicked.
LinkLabel::LinkLabel(Container& parent, const QString& name) : label_(adopt(parent, name, new QLabel)) {
  label_->setTextFormat(Qt::RichText);
  label_->setWordWrap(false);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  label_->setOpenExternalLinks(false);
  // setParts percent-encoded the link in the href. Decoding it here hands the handler the Part's
  // link as it was given.
  QObject::connect(label_, &QLabel::linkActivated, label_,
                   [this](const QString& href) { clickLink(QUrl::fromPercentEncoding(href.toUtf8())); });
}

void LinkLabel::setParts(const QList<Part>& parts) {
  parts_ = parts;
  QString html;
  for (const Part& part : parts) {
    // File names come from the disk: escaped, so that none can become markup.
    const QString text = part.text.toHtmlEscaped();
    if (part.link.isEmpty())
      html += text;
    else
      html +=
          QStringLiteral("<a href=\"%1\">%2</a>").arg(QString::fromLatin1(QUrl::toPercentEncoding(part.link)), text);
  }
  label_->setText(html);
  // The accessible name follows accessibleText, which is the plain caption without markup.
  updateAccessibleName();
}

void LinkLabel::setWordWrap(bool wrap) {
  label_->setWordWrap(wrap);
  label_->setAlignment(Qt::AlignLeft | (wrap ? Qt::AlignTop : Qt::AlignVCenter));
}

QString LinkLabel::caption() const {
  QString text;
  for (const Part& part : parts_) text += part.text;
  return text;
}

void LinkLabel::clickLink(const QString& link) {
  if (onLinkClicked) onLinkClicked(link);
}

QString LinkLabel::accessibleText() const { return caption(); }

}  // namespace tk
