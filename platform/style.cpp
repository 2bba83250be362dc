#include "style.h"

#include <QPalette>

namespace platform {

QFont PalatinoFont(FontSpec spec) {
  QFont font;
  font.setFamilies({QStringLiteral("Palatino Linotype"), QStringLiteral("P052"),
                    QStringLiteral("TeX Gyre Pagella"), QStringLiteral("URW Palladio L"),
                    QStringLiteral("Palatino"), QStringLiteral("serif")});
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(spec.pixelSize);
  font.setBold(spec.bold);
  font.setUnderline(spec.underline);
  return font;
}

void SetLook(QWidget* widget, FontSpec spec, QColor text) {
  widget->setFont(PalatinoFont(spec));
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
