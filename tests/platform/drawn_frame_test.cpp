#include "platform/desktop/drawn_frame.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QInputDialog>
#include <QMessageBox>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/desktop/style.h"
#include "platform/widgets/form.h"

namespace {

namespace frame = platform::drawn_frame;
using frame::Buttons;
using frame::FixedSize;
using frame::Part;

// The surface of the viewer: its designed client area and the frame's widths.
constexpr QSize kViewer(295 + 6, 232 + 33);

// What the frame plugin reads of a window: its native window's flags and size limits.
Buttons ButtonsOf(QWidget& widget) {
  widget.winId();
  const QWindow* window = widget.windowHandle();
  return frame::ButtonsFor(window->flags(), window->minimumSize() == window->maximumSize()
                                                ? FixedSize::Yes
                                                : FixedSize::No);
}

TEST(DrawnFrame, EachWindowGetsOnlyTheButtonsItsFrameHas) {
  using platform::Form;
  using platform::FormRole;
  using platform::Frame;
  Form main(Frame::ToolWindow, "Зерникс", QSize(544, 168), QPoint(), FormRole::Main);
  Form viewer(Frame::ToolWindowWithClose, "Просмотр", QSize(295, 232), QPoint(),
              FormRole::Secondary);
  Form report(Frame::ToolWindow, "Отчет", QSize(319, 158), QPoint(), FormRole::Secondary);
  QInputDialog question;
  QMessageBox errorBox(QMessageBox::Critical, "Zerniks", "'x' is not a valid floating point value");
  struct Case {
    const char* what;
    QWidget& window;
    Buttons buttons;
  };
  const Case cases[] = {
      {"main window: no buttons, though an ordinary window", main, {}},
      {"viewer and tasks: the close button only", viewer, {.close = true}},
      {"report and About: no buttons", report, {}},
      {"the report's question, a Qt dialog", question, {.close = true}},
      {"the error box", errorBox, {.close = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ButtonsOf(c.window), c.buttons);
  }
}

TEST(DrawnFrame, NoMaximiseOnAFixedWindowAndNoMinimiseOnATool) {
  constexpr Qt::WindowFlags kEveryButton =
      Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
  struct Case {
    const char* what;
    Qt::WindowFlags flags;
    FixedSize fixedSize;
    Buttons buttons;
  };
  const Case cases[] = {
      {"a resizable window",
       Qt::Window | kEveryButton,
       FixedSize::No,
       {.minimise = true, .maximise = true, .close = true}},
      {"the same of fixed size",
       Qt::Window | kEveryButton,
       FixedSize::Yes,
       {.minimise = true, .close = true}},
      {"a resizable tool",
       Qt::Tool | kEveryButton,
       FixedSize::No,
       {.maximise = true, .close = true}},
      {"a window asking for none", Qt::Window | Qt::CustomizeWindowHint, FixedSize::No, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(frame::ButtonsFor(c.flags, c.fixedSize), c.buttons);
  }
}

TEST(DrawnFrame, APointFindsWhatLiesUnderIt) {
  const int right = kViewer.width() - 1;
  const int bottom = kViewer.height() - 1;
  const Buttons closeOnly{.close = true};
  const Buttons every{.minimise = true, .maximise = true, .close = true};
  struct Case {
    const char* what;
    Buttons buttons;
    FixedSize fixedSize;
    QPointF point;
    Part part;
    Qt::Edges edges;
  };
  const Case cases[] = {
      {"close, at the bar's right end",
       closeOnly,
       FixedSize::Yes,
       {right - 16.0, 15},
       Part::Close,
       {}},
      {"where Qt's own frame has maximise: the bar",
       closeOnly,
       FixedSize::Yes,
       {right - 39.0, 15},
       Part::Title,
       {}},
      {"the title", closeOnly, FixedSize::Yes, {40, 15}, Part::Title, {}},
      {"the window's own", closeOnly, FixedSize::Yes, {150, 100}, Part::Content, {}},
      {"the content's first pixel", closeOnly, FixedSize::Yes, {3, 30}, Part::Content, {}},
      {"a fixed window's border moves it", closeOnly, FixedSize::Yes, {1, 100}, Part::Title, {}},
      {"and its bar's top", closeOnly, FixedSize::Yes, {150, 1}, Part::Title, {}},
      {"a resizable window's left border",
       closeOnly,
       FixedSize::No,
       {1, 100},
       Part::Edge,
       Qt::LeftEdge},
      {"its top", closeOnly, FixedSize::No, {150, 1}, Part::Edge, Qt::TopEdge},
      {"its bottom right corner",
       closeOnly,
       FixedSize::No,
       {right, bottom},
       Part::Edge,
       Qt::RightEdge | Qt::BottomEdge},
      {"maximise beside close", every, FixedSize::No, {right - 39.0, 15}, Part::Maximise, {}},
      {"minimise beside maximise", every, FixedSize::No, {right - 61.0, 15}, Part::Minimise, {}},
      {"between two buttons: the bar", every, FixedSize::No, {right - 28.0, 15}, Part::Title, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const frame::Hit hit = frame::HitAt(kViewer, c.buttons, c.fixedSize, c.point);
    EXPECT_EQ(hit.part, c.part);
    EXPECT_EQ(hit.edges, c.edges);
  }
}

// A desktop's dark scheme (KDE's Breeze Dark), its window colours only.
QPalette DarkScheme() {
  QPalette dark;
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    dark.setColor(group, QPalette::Window, QColor(0x2a, 0x2e, 0x32));
    dark.setColor(group, QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
  }
  return dark;
}

double Luminance(QRgb rgb) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
  const auto [dark, light] = std::minmax({Luminance(a), Luminance(b)});
  return (light + 0.05) / (dark + 0.05);
}

// The strongest contrast to `background` within `rect` of the image, in surface pixels.
double InkContrast(const QImage& image, QRect rect, QRgb background) {
  const qreal scale = image.devicePixelRatio();
  const QRect pixels(QPoint(int(rect.left() * scale), int(rect.top() * scale)),
                     rect.size() * scale);
  double best = 1;
  for (int y = pixels.top(); y <= pixels.bottom(); ++y)
    for (int x = pixels.left(); x <= pixels.right(); ++x)
      best = std::max(best, Contrast(image.pixel(x, y), background));
  return best;
}

TEST(DrawnFrame, TheFrameShowsTheTitleAndItsButtonsReadablyAndLeavesTheContent) {
  struct Case {
    const char* what;
    QPalette palette;
    bool active;
    qreal scale;
  };
  const Case cases[] = {
      {"light", platform::DesignedPalette(), true, 1},
      {"light-unfocused", platform::DesignedPalette(), false, 1},
      {"dark", DarkScheme(), true, 1},
      {"dark-unfocused", DarkScheme(), false, 1},
      {"light-scale-2", platform::DesignedPalette(), true, 2},
  };
  const QRect title(8, 8, 60, 16);
  const QRect content = QRect(QPoint(), kViewer).marginsRemoved(frame::kMargins);
  const QRect closeBox = frame::ButtonRect(kViewer, {.close = true}, Part::Close);
  // Where Qt's own frame puts maximise and minimise, right of the title's end.
  const QRect otherButtons(closeBox.left() - 50, closeBox.top(), 48, closeBox.height());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QImage image(kViewer * c.scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(c.scale);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      frame::Paint(painter, kViewer,
                   {.title = QStringLiteral("Просмотр"),
                    .buttons = {.close = true},
                    .active = c.active,
                    .palette = c.palette,
                    .font = QFont()});
    }
    // To look at it: ZERNIKS_FRAME_PICTURES=DIR.
    if (const QString dir = qEnvironmentVariable("ZERNIKS_FRAME_PICTURES"); !dir.isEmpty())
      image.save(QDir(dir).filePath(QStringLiteral("frame-%1.png").arg(c.what)));

    const QRgb bar = image.pixel(int(150 * c.scale), int(28 * c.scale));
    EXPECT_EQ(qAlpha(bar), 255);
    EXPECT_EQ(image.pixel(int(1 * c.scale), int(100 * c.scale)), bar) << "a side border";
    EXPECT_GE(InkContrast(image, title, bar), 4.5) << "the title";
    EXPECT_GE(InkContrast(image, closeBox, bar), 4.5) << "the close button";
    EXPECT_EQ(InkContrast(image, otherButtons, bar), 1) << "no other button";
    bool contentUntouched = true;
    for (int y = int(content.top() * c.scale); y < int((content.bottom() + 1) * c.scale); ++y)
      for (int x = int(content.left() * c.scale); x < int((content.right() + 1) * c.scale); ++x)
        contentUntouched = contentUntouched && image.pixel(x, y) == 0;
    EXPECT_TRUE(contentUntouched);
  }
}

TEST(DrawnFrame, ALongTitleEndsBeforeTheCloseButton) {
  QImage image(QSize(120, 60), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  const Buttons closeOnly{.close = true};
  {
    QPainter painter(&image);
    frame::Paint(painter, image.size(),
                 {.title = QString(40, QLatin1Char('W')),
                  .buttons = closeOnly,
                  .palette = platform::DesignedPalette(),
                  .font = QFont()});
  }
  const QRect closeBox = frame::ButtonRect(image.size(), closeOnly, Part::Close);
  const QRgb bar = image.pixel(60, 28);
  EXPECT_EQ(InkContrast(image, QRect(closeBox.left() - 4, 4, 4, 22), bar), 1);
}

}  // namespace
