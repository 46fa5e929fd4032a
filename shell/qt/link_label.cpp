/*
 * Makes a QLabel look and act like a link, calling its stored handler when the left button is
 * released over it.
 */
#include "shell/qt/link_label.h"

#include <QMouseEvent>
#include <QPalette>

namespace veltrane {

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setCursor(Qt::PointingHandCursor);
  QFont link_font = font();
  link_font.setUnderline(true);
  setFont(link_font);
  QPalette link_palette = palette();
  link_palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
  setPalette(link_palette);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // The release must fall inside the label, so pressing on it and dragging off before releasing
  // does not fire the handler; an empty handler is skipped.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
      handler_) {
    handler_();
  }
}

}  // namespace veltrane
