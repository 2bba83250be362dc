#pragma once
// A text cursor blinks only where it can be seen: while the field that has the keyboard focus
// is out of sight (the main window's speed field while the settings panel is shut), its cursor
// stands still, so its blink timer does not wake the program twice a second for nothing. The
// blink comes back as soon as the field comes into sight or the focus moves to one in sight.
// It does not change how long a blink lasts where one is seen.

namespace platform {

// Call once the application object stands.
void BlinkOnlyInSight();

}  // namespace platform
