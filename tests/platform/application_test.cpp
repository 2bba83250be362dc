#include <gtest/gtest.h>

#include "tests/support/qt_printers.h"

#include <QCoreApplication>

#include "platform/app/application.h"

namespace {

TEST(TitleFromExecutable, KeepsFirstLetterAndLowersTheRest) {
  struct Case {
    const char* path;
    const char* title;
  };
  const Case cases[] = {
      {"/usr/bin/zerniks", "zerniks"},  // already lower case
      {"/opt/ZERNIKS.EXE", "Zerniks"},  // extension dropped, rest lowered
      {"Rnd.Gen.exe", "Rnd.gen"},       // only the last extension goes
      {"/usr/bin/Зерникс", "Зерникс"},  // Cyrillic lowers too
      {"/usr/bin/ЗЕРНИКС", "Зерникс"},  // ... by characters, not bytes
      {"/home/u/my.dir/prog", "prog"},  // a dot in the folder is no extension
      {"", ""},                         // nothing to name
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::TitleFromExecutable(QString::fromUtf8(c.path)), QString::fromUtf8(c.title))
        << c.path;
}

TEST(ShouldPreferX11, OnlyOnWaylandWithAnXDisplayAndNoChoice) {
  struct Case {
    const char* wayland;
    const char* session;
    const char* display;
    const char* chosen;
    bool xcb;
  };
  const Case cases[] = {
      {"wayland-0", "", ":0", "", true},                 // Wayland socket, XWayland present
      {"", "wayland", ":0", "", true},                   // session type alone says Wayland
      {"wayland-0", "wayland", "", "", false},           // no XWayland: stay on Wayland
      {"wayland-0", "wayland", ":0", "wayland", false},  // the user chose
      {"", "x11", ":0", "", false},                      // a plain X11 session needs nothing
      {"", "", "", "", false},                           // no display at all
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::ShouldPreferX11(c.wayland, c.session, c.display, c.chosen), c.xcb)
        << c.wayland << "|" << c.session << "|" << c.display << "|" << c.chosen;
}

}  // namespace

namespace {

TEST(InstallQtTranslations, TranslatesQtsOwnTextsWhileInstalled) {
  const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
  {
    const auto russian =
        platform::InstallQtTranslations(QLocale(QLocale::Russian, QLocale::Russia));
    ASSERT_NE(russian, nullptr) << "Qt's Russian texts are missing (qt6-translations-l10n)";
    EXPECT_EQ(cancel(), QStringLiteral("Отмена"));
  }
  EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
  // A language Qt has no texts for leaves them as they are.
  EXPECT_EQ(platform::InstallQtTranslations(QLocale(QLocale::Cherokee)), nullptr);
}

}  // namespace
