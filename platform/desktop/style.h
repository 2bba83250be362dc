#pragma once
// Fonts and colours of the program's windows. Sizes are in pixels; the family asks for
// Palatino Linotype, then faces that look alike and carry Cyrillic, then any serif. The
// colours are the designed ones whatever palette the desktop hands the program.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStringList>
#include <QWidget>
#include <optional>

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

// A control's font and text colour. What is left out stays as the control inherits it.
struct Look {
  std::optional<FontSpec> font = std::nullopt;
  std::optional<QColor> text = std::nullopt;
};

// The light palette the windows were designed on, every role in every group set. A window
// that takes it keeps its fixed text colours on the backgrounds they were chosen for under a
// dark desktop scheme too (blue on a dark button reads at 1.2:1).
QPalette DesignedPalette();

// Sets the widget's font and its text colour as far as the look gives them.
void SetLook(QWidget* widget, const Look& look);
// Sets the form's background colour.
void SetBackground(QWidget* form, QColor background);

}  // namespace platform
