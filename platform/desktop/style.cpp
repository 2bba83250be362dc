#include "platform/desktop/style.h"

#include <QFontDatabase>
#include <QPalette>
#include <array>

namespace platform {

namespace {

// Looked up once: a family the font database lacks sends every size and weight through
// fontconfig's substitution and fall-back sort, the slowest part of start-up.
const QStringList& Families() {
  static const QStringList families = [] {
    QStringList wanted = PalatinoFamilies();
    for (const QString& family : wanted)
      if (QFontDatabase::hasFamily(family)) return QStringList{family};
    return wanted;
  }();
  return families;
}

// One role's colours in the active, disabled and inactive groups: the light palette Qt draws
// with where the desktop hands it none, so the windows look as they always did there.
struct RoleColours {
  QPalette::ColorRole role;
  QRgb active;
  QRgb disabled;
  QRgb inactive;
};

constexpr std::array kDesignedColours = {
    RoleColours{QPalette::WindowText, 0xff000000, 0xffbebebe, 0xff000000},
    RoleColours{QPalette::Button, 0xffefefef, 0xffefefef, 0xffefefef},
    RoleColours{QPalette::Light, 0xffffffff, 0xffffffff, 0xffffffff},
    RoleColours{QPalette::Midlight, 0xffcacaca, 0xffcacaca, 0xffcacaca},
    RoleColours{QPalette::Dark, 0xff9f9f9f, 0xffbebebe, 0xff9f9f9f},
    RoleColours{QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8, 0xffb8b8b8},
    RoleColours{QPalette::Text, 0xff000000, 0xffbebebe, 0xff000000},
    RoleColours{QPalette::BrightText, 0xffffffff, 0xffffffff, 0xffffffff},
    RoleColours{QPalette::ButtonText, 0xff000000, 0xffbebebe, 0xff000000},
    RoleColours{QPalette::Base, 0xffffffff, 0xffefefef, 0xffffffff},
    RoleColours{QPalette::Window, 0xffefefef, 0xffefefef, 0xffefefef},
    RoleColours{QPalette::Shadow, 0xff767676, 0xffb1b1b1, 0xff767676},
    RoleColours{QPalette::Highlight, 0xff308cc6, 0xff919191, 0xff308cc6},
    RoleColours{QPalette::HighlightedText, 0xffffffff, 0xffffffff, 0xffffffff},
    RoleColours{QPalette::Link, 0xff0000ff, 0xff0000ff, 0xff0000ff},
    RoleColours{QPalette::LinkVisited, 0xffff00ff, 0xffff00ff, 0xffff00ff},
    RoleColours{QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7, 0xfff7f7f7},
    RoleColours{QPalette::NoRole, 0xff000000, 0xff000000, 0xff000000},
    RoleColours{QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc, 0xffffffdc},
    RoleColours{QPalette::ToolTipText, 0xff000000, 0xff000000, 0xff000000},
    // Half-transparent black: grey on the white of a field.
    RoleColours{QPalette::PlaceholderText, 0x80000000, 0x80000000, 0x80000000},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // Qt 6.6 added the desktop's accent; Qt itself takes Highlight for it where none is set.
    RoleColours{QPalette::Accent, 0xff308cc6, 0xff919191, 0xff308cc6},
#endif
};
static_assert(kDesignedColours.size() == QPalette::NColorRoles, "a role is left to the desktop");

}  // namespace

QPalette DesignedPalette() {
  QPalette palette;
  for (const RoleColours& colours : kDesignedColours) {
    palette.setColor(QPalette::Active, colours.role, QColor::fromRgba(colours.active));
    palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
    palette.setColor(QPalette::Inactive, colours.role, QColor::fromRgba(colours.inactive));
  }
  return palette;
}

QStringList PalatinoFamilies() {
  return {QStringLiteral("Palatino Linotype"), QStringLiteral("P052"),
          QStringLiteral("TeX Gyre Pagella"),  QStringLiteral("URW Palladio L"),
          QStringLiteral("Palatino"),          QStringLiteral("serif")};
}

QFont PalatinoFont(FontSpec fontSpec) {
  QFont font;
  font.setFamilies(Families());
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(fontSpec.pixelSize);
  font.setBold(fontSpec.bold);
  font.setUnderline(fontSpec.underline);
  return font;
}

void SetLook(QWidget* widget, const Look& look) {
  if (look.font) {
    // A font the widget already inherits is not set again: a font change makes a combo box
    // build its drop-down list at once rather than when it first opens.
    const QFont font = PalatinoFont(*look.font);
    if (widget->font() != font) widget->setFont(font);
  }
  if (!look.text) return;
  const QColor text = *look.text;
  QPalette palette = widget->palette();
  // The disabled group keeps Qt's greyed text, so a disabled control still looks disabled.
  for (const auto group : {QPalette::Active, QPalette::Inactive})
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      palette.setColor(group, role, text);
  widget->setPalette(palette);
}

void SetBackground(QWidget* form, QColor background) {
  QPalette palette = form->palette();
  palette.setColor(QPalette::Window, background);
  form->setPalette(palette);
  form->setAutoFillBackground(true);
}

}  // namespace platform
