#include <QApplication>
#include <QColor>
#include <QMetaEnum>
#include <QPalette>
#include <map>
#include <string>
#include <vector>

#include "windows_fixture.h"

namespace {

// A desktop's dark scheme (KDE's Breeze Dark) as Qt hands it to the program: every role of
// every group dark or light the other way round.
QPalette DarkScheme() {
  QPalette dark(QColor(0xfc, 0xfc, 0xfc), QColor(0x31, 0x36, 0x3b), QColor(0x18, 0x1b, 0x1d),
                QColor(0x62, 0x6c, 0x76), QColor(0x41, 0x48, 0x4e), QColor(0xfc, 0xfc, 0xfc),
                QColor(0xff, 0xff, 0xff), QColor(0x1b, 0x1e, 0x20), QColor(0x2a, 0x2e, 0x32));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    dark.setColor(QPalette::Disabled, role, QColor(0x62, 0x6c, 0x76));
  dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
  dark.setColor(QPalette::AlternateBase, QColor(0x23, 0x26, 0x29));
  dark.setColor(QPalette::ToolTipBase, QColor(0x31, 0x36, 0x3b));
  dark.setColor(QPalette::ToolTipText, QColor(0xfc, 0xfc, 0xfc));
  dark.setColor(QPalette::PlaceholderText, QColor(0xa1, 0xa9, 0xb1));
  dark.setColor(QPalette::Link, QColor(0x1d, 0x99, 0xf3));
  return dark;
}

// Every colour that every control of every window draws with, by control and role.
using Colours = std::map<std::string, QRgb>;

Colours ColoursOfEveryWindow() {
  const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
  Colours colours;
  for (QWidget* form : std::vector<QWidget*>{Form1, Form2, Form3, Form4, Form5, Form6}) {
    QList<QWidget*> widgets = form->findChildren<QWidget*>();
    widgets.push_back(form);
    for (const QWidget* widget : widgets) {
      const std::string name = form->objectName().toStdString() + "." +
                               widget->objectName().toStdString() + "(" +
                               widget->metaObject()->className() + ")";
      for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role)
          colours[name + " " + std::to_string(group) + " " + roles.valueToKey(role)] =
              widget->palette().color(group, static_cast<QPalette::ColorRole>(role)).rgba();
    }
  }
  return colours;
}

// The colours that differ, a few of them, as "Form3.Edit2(platform::Edit) 0 Base: #1b1e20".
std::string Changed(const Colours& now, const Colours& designed) {
  std::string changed;
  int shown = 0;
  for (const auto& [name, colour] : now) {
    if (designed.at(name) == colour || ++shown > 8) continue;
    changed += name + ": " + QColor::fromRgba(colour).name(QColor::HexArgb).toStdString() + "\n";
  }
  return changed;
}

class ColoursTest : public WindowsTest {
 protected:
  ~ColoursTest() override { QApplication::setPalette(QPalette()); }
};

// The windows are drawn in their designed colours whichever palette the desktop hands the
// program, when it starts and when the user switches schemes while it runs.
TEST_F(ColoursTest, EveryWindowKeepsEveryColourUnderADarkScheme) {
  const Colours designed = ColoursOfEveryWindow();
  ASSERT_GT(designed.size(), 1000u);
  EXPECT_EQ(designed.at("Form1.Form1(TForm1) 0 Window"), QColor(0xa6, 0xca, 0xf0).rgba());
  EXPECT_EQ(designed.at("Form1.Label5(platform::Label) 0 WindowText"), QColor(Qt::blue).rgba());

  QApplication::setPalette(DarkScheme());
  EXPECT_EQ(Changed(ColoursOfEveryWindow(), designed), "") << "switched while running";
  restart();
  EXPECT_EQ(Changed(ColoursOfEveryWindow(), designed), "") << "dark from the start";
}

}  // namespace
