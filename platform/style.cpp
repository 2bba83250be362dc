#include "platform/style.h"

#include <QFontDatabase>
#include <QPalette>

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

}  // namespace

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
