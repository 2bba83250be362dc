#pragma once
// These functions end a form's client area in sight where the original's ended, whatever the
// window manager's frame: the original's side borders took kOriginalSideBorders of the outer
// width together, so the main window's client area ended that much inside its outer width,
// and with the settings panel shut that is where the panel begins.
// Where a frame's borders are thinner, the controls are cut off at that edge and the form's
// own background fills the strip beyond, as the border did. They do not move or resize a form.

#include <QMargins>
#include <QWidget>

namespace platform {

// How much of the client area's right edge the original's borders took that `frame` (the
// manager's borders, none without a manager) leaves to the client area.
int UncoveredBorderWidth(QMargins frame);

// Cuts every control of the form off at x = visibleWidth, in the form's client coordinates.
void CutControlsAt(QWidget& form, int visibleWidth);

}  // namespace platform
