/*
 * Paints map levels with room boxes and exit lines, and saves them as a PNG. The export stacks the
 * levels in one image, each under its caption, and shifts the painter so that the exit and room
 * painters can work in map coordinates. Those two set the pen, brush and font they need and do not
 * restore them, so each drawing step sets its own.
 */
#include "views/MapPainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainterPath>
#include <cmath>
#include <memory>

#include "views/ViewText.h"

namespace {

constexpr uint32_t kSelectionColour = 0x1060e0;
constexpr int kCaption = 24;

QColor Rgb(uint32_t rgb) { return QColor::fromRgb(rgb); }
QPointF ToQt(const SMapPoint& point) { return {point.x, point.y}; }

// Going through the angle avoids dividing by the length: two equal points give (1, 0).
QPointF Unit(const QPointF& from, const QPointF& to) {
  const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
  return {std::cos(angle), std::sin(angle)};
}

void SetFontSize(QPainter& painter, double points, bool bold) {
  QFont font = painter.font();
  font.setPointSizeF(points);
  font.setBold(bold);
  painter.setFont(font);
}

}  // namespace

// The path needs at least two points, because the arrow and the bars take their direction from its
// last and first segments.
void PaintMapExit(QPainter& painter, const SMapExitPath& path, bool selected) {
  const QColor colour = Rgb(selected ? kSelectionColour : path.colour);
  QPen pen(colour, selected ? 4 : 2);
  if (path.dashed) pen.setStyle(Qt::DashLine);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  QPolygonF line;
  for (const SMapPoint& point : path.points) line << ToQt(point);
  painter.drawPolyline(line);
  if (path.arrow) {
    const QPointF end = line.back();
    // For a line running right to (100, 50), back is (-11, 0) and side is (0, -5.5), so the
    // arrowhead's other corners are (89, 44.5) and (89, 55.5).
    const QPointF back = -Unit(line[line.size() - 2], end) * 11;
    const QPointF side(-back.y() * 0.5, back.x() * 0.5);
    // A new pen keeps the arrowhead's outline solid when the line is dashed.
    painter.setPen(QPen(colour, 1));
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF({end, end + back + side, end + back - side}));
  }
  const QPointF along = Unit(line[0], line[1]);
  const QPointF across(-along.y() * 9, along.x() * 9);
  painter.setPen(QPen(path.bars > 1 ? QColor(0xa0, 0x20, 0x20) : QColor(0x80, 0x50, 0x20), 3));
  for (int bar = 0; bar < path.bars; ++bar) {
    const QPointF at = line[0] + along * (8.0 + 6.0 * bar);
    painter.drawLine(at - across, at + across);
  }
  if (!path.label.empty()) {
    painter.setPen(colour);
    SetFontSize(painter, 7, false);
    painter.drawText(line.back() + QPointF(3, -3), FromBytes(path.label));
  }
}

void PaintMapRoom(QPainter& painter, const SMapRoomBox& box, bool selected) {
  const QRectF rect(box.centre.x - kMapRoomWidth / 2, box.centre.y - kMapRoomHeight / 2, kMapRoomWidth, kMapRoomHeight);
  painter.setPen(QPen(Rgb(selected ? kSelectionColour : 0x404040), selected ? 3 : 1));
  painter.setBrush(Rgb(box.fill));
  painter.drawRoundedRect(rect, 4, 4);
  painter.setPen(Qt::black);
  SetFontSize(painter, 8, true);
  // The vnum is centred in the upper half of the box and the name, below, in the lower half.
  painter.drawText(rect.adjusted(2, 3, -2, -rect.height() / 2), Qt::AlignCenter, FromBytes(box.vnumText));
  SetFontSize(painter, 7, false);
  painter.drawText(rect.adjusted(2, rect.height() / 2, -2, -3), Qt::AlignCenter, FromBytes(box.nameText));
}

QImage MapLevelsImage(const std::vector<SMapLevelDrawing>& levels) {
  // The minimum width of 1, with the minimum height below, keeps the image valid when there are no
  // levels. Levels of 200 by 100 and 150 by 80 give 200 by 228, captions included.
  double width = 1, height = 0;
  for (const SMapLevelDrawing& level : levels) {
    width = std::max(width, level.bottomRight.x - level.topLeft.x);
    height += kCaption + level.bottomRight.y - level.topLeft.y;
  }
  QImage image(static_cast<int>(std::ceil(width)), std::max(1, static_cast<int>(std::ceil(height))), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  double top = 0;
  for (const SMapLevelDrawing& level : levels) {
    // Translations add up, so the previous level's shift must go before this caption is placed in
    // image coordinates.
    painter.resetTransform();
    painter.setPen(Qt::black);
    SetFontSize(painter, 10, true);
    painter.drawText(QRectF(8, top, width, kCaption), Qt::AlignVCenter, QString("Level %1").arg(level.level));
    // Puts the level's top left corner at the left edge, just under its caption.
    painter.translate(-level.topLeft.x, top + kCaption - level.topLeft.y);
    // Exits come first so that the filled room boxes cover the line parts beneath them.
    for (const SMapExitPath& path : level.exits) PaintMapExit(painter, path, false);
    for (const SMapRoomBox& box : level.rooms) PaintMapRoom(painter, box, false);
    // Must advance by the same amount as the height sum above, or levels would overlap or be cut
    // off.
    top += kCaption + level.bottomRight.y - level.topLeft.y;
  }
  return image;
}

// The PNG export of tarnwick-cli and the editor. A program without a GUI application (the
// command-line driver) gets one on Qt's offscreen platform for as long as the picture takes.
bool WriteMapPng(const std::vector<SMapLevelDrawing>& levels, const std::string& path, std::string& error) {
  // Stays null when an application already exists, so only one made here is destroyed on return.
  std::unique_ptr<QGuiApplication> application;
  if (!QGuiApplication::instance()) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QGuiApplication keeps references to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "tarnwick-cli";
    static char* argv[] = {name, nullptr};
    application = std::make_unique<QGuiApplication>(argc, argv);
  }
  QImage image = MapLevelsImage(levels);
  if (image.save(QString::fromLocal8Bit(path.c_str()), "PNG")) return true;
  error = "the picture could not be written";
  return false;
}
