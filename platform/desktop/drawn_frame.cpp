#include "platform/desktop/drawn_frame.h"

#include <QFontMetrics>
#include <QPen>
#include <QRegion>
#include <algorithm>
#include <array>

namespace platform::drawn_frame {

namespace {

constexpr int kButtonSize = 18;
constexpr int kButtonGap = 4;
constexpr int kButtonsRight = 8;  // from the surface's right edge to the rightmost button
constexpr int kTitleLeft = 8;
constexpr int kTitleRoom = 6;  // between the title's end and the first button
constexpr int kGlyphInset = 5;
// A resizable window's top edge: the outer strip of the title bar, as wide as the sides.
constexpr int kTopEdge = kMargins.left();

// Right to left, as they stand.
constexpr std::array kButtonOrder = {Part::Close, Part::Maximise, Part::Minimise};

bool Has(Buttons buttons, Part button) {
  switch (button) {
    case Part::Minimise:
      return buttons.minimise;
    case Part::Maximise:
      return buttons.maximise;
    case Part::Close:
      return buttons.close;
    case Part::Content:
    case Part::Title:
    case Part::Edge:
      break;
  }
  return false;
}

// `share` of b in a.
QColor Mix(const QColor& a, const QColor& b, float share) {
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * share,
                          a.greenF() + (b.greenF() - a.greenF()) * share,
                          a.blueF() + (b.blueF() - a.blueF()) * share);
}

void PaintGlyph(QPainter& painter, Part button, const QRectF& box) {
  switch (button) {
    case Part::Close:
      painter.drawLine(box.topLeft(), box.bottomRight());
      painter.drawLine(box.topRight(), box.bottomLeft());
      return;
    case Part::Maximise:
      painter.drawRect(box);
      return;
    case Part::Minimise:
      painter.drawLine(box.bottomLeft(), box.bottomRight());
      return;
    case Part::Content:
    case Part::Title:
    case Part::Edge:
      return;
  }
}

}  // namespace

Buttons ButtonsFor(Qt::WindowFlags flags, FixedSize fixedSize) {
  const bool tool = (flags & Qt::WindowType_Mask) == Qt::Tool;
  return {
      .minimise = flags.testFlag(Qt::WindowMinimizeButtonHint) && !tool,
      .maximise = flags.testFlag(Qt::WindowMaximizeButtonHint) && fixedSize == FixedSize::No,
      .close = flags.testFlag(Qt::WindowCloseButtonHint),
  };
}

QRect ButtonRect(QSize surface, Buttons buttons, Part button) {
  int right = surface.width() - kButtonsRight;
  for (const Part each : kButtonOrder) {
    if (!Has(buttons, each)) continue;
    const QRect rect(right - kButtonSize, (kMargins.top() - kButtonSize) / 2, kButtonSize,
                     kButtonSize);
    if (each == button) return rect;
    right = rect.left() - kButtonGap;
  }
  return {};
}

Hit HitAt(QSize surface, Buttons buttons, FixedSize fixedSize, QPointF point) {
  for (const Part button : kButtonOrder)
    if (QRectF(ButtonRect(surface, buttons, button)).contains(point)) return {.part = button};
  if (fixedSize == FixedSize::No) {
    Qt::Edges edges;
    if (point.x() < kMargins.left()) edges |= Qt::LeftEdge;
    if (point.x() >= surface.width() - kMargins.right()) edges |= Qt::RightEdge;
    if (point.y() < kTopEdge) edges |= Qt::TopEdge;
    if (point.y() >= surface.height() - kMargins.bottom()) edges |= Qt::BottomEdge;
    if (edges) return {.part = Part::Edge, .edges = edges};
  }
  const QRectF content = QRectF(QPointF(), QSizeF(surface)).marginsRemoved(QMarginsF(kMargins));
  // The borders of a window of fixed size move it, as its title bar does.
  return {.part = content.contains(point) ? Part::Content : Part::Title};
}

void Paint(QPainter& painter, QSize surface, const Look& look) {
  const QRect whole(QPoint(), surface);
  const QPalette::ColorGroup group = look.active ? QPalette::Active : QPalette::Inactive;
  const QColor window = look.palette.color(group, QPalette::Window);
  const QColor text = look.palette.color(group, QPalette::WindowText);
  // The focused window's bar stands out from its background; an unfocused one's title fades.
  const QColor bar = look.active ? Mix(window, text, 0.12F) : window;
  const QColor ink = look.active ? text : Mix(text, window, 0.45F);

  painter.save();
  painter.setClipRegion(QRegion(whole).subtracted(QRegion(whole.marginsRemoved(kMargins))));
  painter.fillRect(whole, bar);
  painter.setPen(Mix(window, text, 0.4F));
  painter.drawRect(whole.adjusted(0, 0, -1, -1));

  int titleRight = surface.width() - kButtonsRight;
  for (const Part button : kButtonOrder)
    if (Has(look.buttons, button))
      titleRight = ButtonRect(surface, look.buttons, button).left() - kTitleRoom;
  QFont font = look.font;
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(ink);
  const QRect titleRect(kTitleLeft, 0, std::max(0, titleRight - kTitleLeft), kMargins.top());
  painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   QFontMetrics(font).elidedText(look.title, Qt::ElideRight, titleRect.width()));

  painter.setRenderHint(QPainter::Antialiasing);
  QPen glyphPen(ink, 1.5);
  glyphPen.setCapStyle(Qt::RoundCap);
  painter.setPen(glyphPen);
  painter.setBrush(Qt::NoBrush);
  for (const Part button : kButtonOrder)
    if (Has(look.buttons, button))
      PaintGlyph(painter, button,
                 QRectF(ButtonRect(surface, look.buttons, button))
                     .adjusted(kGlyphInset, kGlyphInset, -kGlyphInset, -kGlyphInset));
  painter.restore();
}

}  // namespace platform::drawn_frame
