#pragma once
// Fonts and colours of the program's windows. Sizes are in pixels; the family asks for
// Palatino Linotype, then faces that look alike and carry Cyrillic, then any serif.

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>

namespace platform {

struct FontSpec {
  int pixelSize = 11;
  bool bold = false;
  bool underline = false;
};

// The families asked for, best first.
QStringList PalatinoFamilies();
// A font of the first of those families that is installed (all of them when none is).
QFont PalatinoFont(FontSpec fontSpec);

// Sets the widget's font and its text colour.
void SetLook(QWidget* widget, FontSpec fontSpec, QColor text);
// Sets the form's background colour.
void SetBackground(QWidget* form, QColor background);

}  // namespace platform
