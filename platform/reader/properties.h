#pragma once
// The widget properties in which the reader layer keeps what a control or window told of
// itself (its role, a toggle's or an expander's state, the default button, whether it was last
// in sight), and the questions every part of the layer asks of them. Kept on the widget, they
// go with it.

#include <QWidget>

#include "platform/reader/accessibility.h"
#include "platform/reader/in_sight.h"

namespace platform::reader_properties {

inline constexpr const char* kWindowRole = "zerniksWindowRole";
inline constexpr const char* kAnnouncePending = "zerniksAnnouncePending";
inline constexpr const char* kToggle = "zerniksToggleOn";
inline constexpr const char* kExpanded = "zerniksExpanded";
inline constexpr const char* kDefaultButton = "zerniksDefaultButton";
inline constexpr const char* kControlRole = "zerniksControlRole";
inline constexpr const char* kInSight = "zerniksInSight";

// A window whose role this layer tells: a form, or a box given a role (the error box).
inline bool HasWindowRole(const QWidget* window) {
  return window->property(kWindowRole).isValid();
}

inline bool IsNotification(const QWidget* window) {
  return window->isWindow() && HasWindowRole(window) &&
         WindowRoleOf(window) == WindowRole::Notification;
}

// What a reader is told is showing: what is in sight, and the control that holds the focus even
// where it lies out of sight (the settings panel while shut). A reader speaks nothing of a
// control that is not showing, and the keyboard works in that one.
inline bool ShowingToReader(const QWidget* control) {
  return InSight(control) || control->hasFocus();
}

}  // namespace platform::reader_properties
