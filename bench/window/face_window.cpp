// This program is the face that bench/measure holds Зерникс's start-up against: the main
// window as it first shows, its widgets, fonts, colours and layout built the cheapest way with
// plain Qt widgets, started and shown as Зерникс starts and shows it. It has no accessibility
// layer of its own, no handlers, timers, engine or other windows, and does nothing when used.
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFont>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRegion>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <array>
#include <initializer_list>

#include "ui/qt_layout.h"

namespace {

namespace layout = ui::layout::main_window;
using ui::QtPoint;
using ui::QtRect;

// The families Зерникс asks for, best first; the first installed one, looked up once.
QString InstalledFamily() {
  for (const char* family :
       {"Palatino Linotype", "P052", "TeX Gyre Pagella", "URW Palladio L", "Palatino"})
    if (QFontDatabase::hasFamily(QString::fromLatin1(family))) return QString::fromLatin1(family);
  return QStringLiteral("serif");
}

QFont Palatino(int pixelSize, bool bold = false, bool underline = false) {
  static const QString family = InstalledFamily();
  QFont font(family);
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

// Qt's light palette, fixed in every group so that a desktop's scheme leaves it as designed.
QPalette LightPalette() {
  struct RoleColours {
    QPalette::ColorRole role;
    QRgb active;
    QRgb disabled;
  };
  constexpr auto kColours = std::to_array<RoleColours>({
      {QPalette::WindowText, 0xff000000, 0xffbebebe},
      {QPalette::Button, 0xffefefef, 0xffefefef},
      {QPalette::Light, 0xffffffff, 0xffffffff},
      {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
      {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
      {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
      {QPalette::Text, 0xff000000, 0xffbebebe},
      {QPalette::BrightText, 0xffffffff, 0xffffffff},
      {QPalette::ButtonText, 0xff000000, 0xffbebebe},
      {QPalette::Base, 0xffffffff, 0xffefefef},
      {QPalette::Window, 0xffefefef, 0xffefefef},
      {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
      {QPalette::Highlight, 0xff308cc6, 0xff919191},
      {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
      {QPalette::Link, 0xff0000ff, 0xff0000ff},
      {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
      {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
      {QPalette::NoRole, 0xff000000, 0xff000000},
      {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
      {QPalette::ToolTipText, 0xff000000, 0xff000000},
      {QPalette::PlaceholderText, 0x80000000, 0x80000000},
  });
  QPalette palette;
  for (const RoleColours& c : kColours) {
    for (const auto group : {QPalette::Active, QPalette::Inactive})
      palette.setColor(group, c.role, QColor::fromRgba(c.active));
    palette.setColor(QPalette::Disabled, c.role, QColor::fromRgba(c.disabled));
  }
  return palette;
}

void SetTextColour(QWidget* widget, QColor colour) {
  QPalette palette = widget->palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive})
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      palette.setColor(group, role, colour);
  widget->setPalette(palette);
}

QLabel* AddLabel(QWidget* window, QPoint topLeft, const QString& text) {
  auto* label = new QLabel(text, window);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->move(topLeft);
  label->adjustSize();
  return label;
}

QFrame* AddFrame(QWidget* window, QRect geometry, QFrame::Shadow shadow) {
  auto* frame = new QFrame(window);
  frame->setFrameStyle(QFrame::Panel | shadow);
  frame->setGeometry(geometry);
  frame->lower();
  return frame;
}

QToolButton* AddButton(QWidget* window, QRect geometry, const QString& caption) {
  auto* button = new QToolButton(window);
  button->setFocusPolicy(Qt::NoFocus);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setText(caption);
  button->setGeometry(geometry);
  return button;
}

QLineEdit* AddField(QWidget* window, QRect geometry, const QString& text = {}) {
  auto* field = new QLineEdit(text, window);
  field->setGeometry(geometry);
  return field;
}

void BuildControls(QWidget* window) {
  const QColor grey(0x80, 0x80, 0x80);
  const QColor teal(0x00, 0x80, 0x80);
  const QColor maroon(0x80, 0x00, 0x00);
  const QColor purple(0x80, 0x00, 0x80);

  QFrame* number = AddFrame(window, QtRect(layout::kDisplayFrame), QFrame::Raised);
  number->setToolTip(QStringLiteral("Прогенерировано"));
  auto* display = new QLabel(window);
  display->setFont(Palatino(37, true));
  SetTextColour(display, grey);
  display->move(QtPoint(layout::kDisplay));
  display->adjustSize();
  AddLabel(window, QtPoint(layout::kTimeCaption), QStringLiteral("Время"));
  AddLabel(window, QtPoint(layout::kTime), QStringLiteral("Label8"));
  AddLabel(window, QtPoint(layout::kSlotCaption), QStringLiteral("Всего RND"));
  AddLabel(window, QtPoint(layout::kSlot), QStringLiteral("Label8"));
  AddButton(window, QtRect(layout::kSuperRnd), QStringLiteral("Super RND"));
  QLineEdit* superRnd = AddField(window, QtRect(layout::kSuperRndField));
  superRnd->setFont(Palatino(16, true));
  SetTextColour(superRnd, teal);

  AddFrame(window, QtRect(layout::kButtonBlock), QFrame::Raised);
  AddButton(window, QtRect(layout::kGenerate), QStringLiteral("Generate"));
  AddButton(window, QtRect(layout::kStop), QStringLiteral("Stop"));
  QToolButton* report = AddButton(window, QtRect(layout::kReport), QStringLiteral("Отчет"));
  report->setFont(Palatino(11, true, true));
  SetTextColour(report, maroon);
  AddButton(window, QtRect(layout::kHistory), QStringLiteral("Хронология"))->setEnabled(false);
  AddButton(window, QtRect(layout::kExit), QStringLiteral("Exit"));
  AddButton(window, QtRect(layout::kAbout), QStringLiteral("About"));
  AddButton(window, QtRect(layout::kOptions), QStringLiteral("Options"));
  AddButton(window, QtRect(layout::kTasks), QStringLiteral("Задачи"));

  // The settings panel, beyond the window's right edge until it slides open.
  AddFrame(window, QtRect(layout::kPanel), QFrame::Raised);
  AddLabel(window, QtPoint(layout::kDigitsCaption), QStringLiteral("Кол-во знаков"));
  AddFrame(window, QtRect(layout::kDigitsFrame), QFrame::Sunken);
  AddField(window, QtRect(layout::kDigits));
  AddLabel(window, QtPoint(layout::kSpeedCaption), QStringLiteral("Скорость (1-100)"));
  AddFrame(window, QtRect(layout::kSpeedFrame), QFrame::Sunken);
  QLineEdit* speed = AddField(window, QtRect(layout::kSpeed), QStringLiteral("50"));
  AddLabel(window, QtPoint(layout::kMethodCaption), QStringLiteral("Способ"));
  AddFrame(window, QtRect(layout::kMethodFrame), QFrame::Sunken);
  auto* method = new QComboBox(window);
  method->setEditable(true);
  method->setInsertPolicy(QComboBox::NoInsert);
  method->addItems({QStringLiteral("Комби"), QStringLiteral("По времени"),
                    QStringLiteral("По движениям"), QStringLiteral("По ключу"),
                    QStringLiteral("По установке")});
  method->completer()->setCaseSensitivity(Qt::CaseInsensitive);
  method->completer()->setCompletionMode(QCompleter::InlineCompletion);
  method->setCurrentIndex(4);
  method->setGeometry(QtRect(layout::kMethod));
  SetTextColour(method, purple);

  number->lower();
  speed->setFocus(Qt::OtherFocusReason);
  speed->selectAll();
}

// What lies beyond x = visibleWidth stays out of sight, the strip there showing the background.
void CutControlsAt(QWidget* window, int visibleWidth) {
  for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QRect place = control->geometry();
    if (place.right() < visibleWidth) continue;
    const int inSight = visibleWidth - place.x();
    control->setMask(inSight > 0 ? QRegion(0, 0, inSight, place.height()) : QRegion(-1, -1, 1, 1));
  }
}

}  // namespace

int main(int argc, char** argv) {
  // As Зерникс starts: pixels go to the X server through the socket.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  QApplication app(argc, argv);
  QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  const std::string_view title = ui::layout::title::kMain;
  window.setWindowTitle(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
  window.setFont(Palatino(11));
  QPalette palette = LightPalette();
  palette.setColor(QPalette::Window, QColor(0xA6, 0xCA, 0xF0));
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  SetTextColour(&window, QColor(0x00, 0x00, 0xFF));
  BuildControls(&window);
  // The designed client area is as wide as the open panel; the window shows only its first
  // kClosedWidth px at start, and the original's client area ended where the panel begins.
  window.setFixedSize(layout::kClosedWidth, layout::kClientSize.height);
  CutControlsAt(&window, layout::kPanel.left);
  window.move(QtPoint(layout::kPlace));
  window.show();
  return app.exec();
}
