/*
 * Draws the window's pictures with QPainter on transparent pixmaps: a green tick, a red disc with
 * a white cross, and a blue arrow pointing right. Blank sizes each pixmap in device pixels from
 * the application's ratio and sets that ratio on it, so every drawing below uses logical
 * coordinates. ErrorIcon gathers the disc at five sizes into one icon.
 */
#include "shell/qt/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace veltrane {

namespace {

// A transparent pixmap of the given logical size, sharp on high-density screens.
QPixmap Blank(int width, int height) {
  // With no application object yet, the ratio falls back to 1.0, so the picture is made at its
  // logical size.
  const qreal ratio = qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
  // The ratio scales the physical size: at ratio 2, the 13 x 15 tick becomes 26 x 30 device
  // pixels, while its paths keep their logical coordinates.
  QPixmap pixmap(qRound(width * ratio), qRound(height * ratio));
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

}  // namespace

QPixmap TickPicture() {
  QPixmap pixmap = Blank(13, 15);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The round caps and joins keep the ends of the 2.6-wide stroke soft. The path runs from the
  // short left stroke down to (5, 12), then up to the right, and stays inside 13 x 15.
  QPen pen(QColor(0, 128, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(pen);
  QPainterPath path;
  path.moveTo(1.8, 8.2);
  path.lineTo(5.0, 12.0);
  path.lineTo(11.2, 2.5);
  painter.drawPath(path);
  return pixmap;
}

QPixmap ErrorDisc(int size) {
  QPixmap pixmap = Blank(size, size);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // Margin, outline and cross all scale with size. For size 32: margin 2, disc 28 wide, outline
  // 32/24 ≈ 1.33, bar width 32/7 ≈ 4.57.
  const qreal margin = size / 16.0;
  const QRectF disc(margin, margin, size - 2 * margin, size - 2 * margin);
  painter.setPen(QPen(QColor(128, 0, 0), size / 24.0));
  painter.setBrush(QColor(220, 20, 20));
  painter.drawEllipse(disc);
  // The cross: two white bars across the middle, at right angles.
  const QPointF c = disc.center();
  // For size 32, arm is 28 * 0.24 = 6.72, so each bar spans about 13.4 pixels diagonally through
  // the centre (16, 16).
  const qreal arm = disc.width() * 0.24;
  painter.setPen(QPen(Qt::white, size / 7.0, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(c.x() - arm, c.y() - arm), QPointF(c.x() + arm, c.y() + arm));
  painter.drawLine(QPointF(c.x() - arm, c.y() + arm), QPointF(c.x() + arm, c.y() - arm));
  return pixmap;
}

QIcon ErrorIcon() {
  QIcon icon;
  // Each size is drawn separately rather than scaled from one pixmap, so small sizes keep their
  // proportions.
  for (int size : {16, 24, 32, 48, 64}) icon.addPixmap(ErrorDisc(size));
  return icon;
}

QPixmap ArrowPicture() {
  const int width = 48;
  const int height = 40;
  QPixmap pixmap = Blank(width, height);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // A thick shaft and a broad head, pointing right.
  QPainterPath arrow;
  // The shaft runs from y 13 to 27 and the head from y 3 to 37. The tip is at (45, 20), centred in
  // the 40-pixel height; closeSubpath joins the last point back to the start.
  arrow.moveTo(3, 13);
  arrow.lineTo(25, 13);
  arrow.lineTo(25, 3);
  arrow.lineTo(45, 20);
  arrow.lineTo(25, 37);
  arrow.lineTo(25, 27);
  arrow.lineTo(3, 27);
  arrow.closeSubpath();
  painter.setPen(QPen(QColor(20, 40, 110), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(QColor(40, 90, 200));
  painter.drawPath(arrow);
  return pixmap;
}

}  // namespace veltrane
