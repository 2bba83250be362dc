// What the layer tells a reader of its own accord: a notification window once it shows what it
// was asked to show, a named label's new text, controls coming into sight or going out of it,
// a text announced through a window's status line, and the texts the program wrote in answer to
// the user.

#include <QAccessible>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "platform/reader/accessibility.h"
#include "platform/reader/properties.h"
#include "platform/reader/reader_state.h"
#include "platform/reader/status_line.h"
#include "platform/reader/update_filter.h"

namespace platform {

namespace {

using namespace reader_properties;

// Announced once its request has written everything it shows, not as Qt shows it, when its
// text may still be the previous one (the update filter holds that back).
void AnnounceNotification(QWidget* window) {
  if (window->property(kAnnouncePending).toBool()) return;
  window->setProperty(kAnnouncePending, true);
  // After the handler that showed it or changed its text has written everything it says.
  QMetaObject::invokeMethod(
      window,
      [window] {
        window->setProperty(kAnnouncePending, false);
        if (!window->isVisible()) return;
        QAccessibleEvent event(window, QAccessible::ObjectShow);
        UpdateAsOwn(&event);
      },
      Qt::QueuedConnection);
}

}  // namespace

void NotifyWindowShown(QWidget* window) {
  if (WindowRoleOf(window) == WindowRole::Notification) AnnounceNotification(window);
}

void NotifyLabelChanged(QLabel* label, const QString& oldText) {
  // A named label's text is not its name: a reader learns of the new text as an edit of it.
  if (QAccessible::isActive() && !label->accessibleName().isEmpty()) {
    QAccessibleTextUpdateEvent event(label, 0, oldText, label->text());
    QAccessible::updateAccessibility(&event);
  }
  QWidget* window = label->window();
  if (window != label && window->isVisible() && WindowRoleOf(window) == WindowRole::Notification)
    AnnounceNotification(window);
}

void NotifySightChanged(QWidget* window) {
  // Without a reader nothing is kept: a slide resizes the window twice a beat. A reader that
  // comes later reads each state as it is; from then on every change is told.
  if (!QAccessible::isActive()) return;
  // Each control's last state is kept, so a reader hears of every change however it came about.
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (control->isWindow()) continue;
    const bool showing = ShowingToReader(control);
    const QVariant before = control->property(kInSight);
    if (before.isValid() && before.toBool() == showing) continue;
    control->setProperty(kInSight, showing);
    if (!before.isValid()) continue;
    // Qt's bridge passes on a change of "showing" only as a show or hide event; a reader keeps
    // the state it first read until it hears one.
    QAccessibleEvent event(control, showing ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&event);
  }
}

void Announce(QWidget* window, const QString& text) {
  if (!QAccessible::isActive()) return;
  ReaderState* state = ReaderState::of();
  if (state == nullptr) return;
  state->statusLineOf(window->window())->notice()->say(text);
}

namespace {

// What a written control says: a field its name and text, or its text alone where the user is
// in it; a label its text.
QString WrittenPart(QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  auto* field = qobject_cast<QLineEdit*>(control);
  if (field == nullptr) return {};
  if (field->hasFocus()) return field->text();
  QAccessibleInterface* named = QAccessible::queryAccessibleInterface(field);
  const QString name = named ? named->text(QAccessible::Name) : QString();
  return name.isEmpty() ? field->text() : name + u' ' + field->text();
}

// What the written controls of one window say together, in the order they were written.
QString WrittenTexts(const QList<QWidget*>& written, const ReaderState& state) {
  const auto announcedByName = [&written](QWidget* control) {
    return written.contains(control) && !qobject_cast<QLabel*>(control) && !control->hasFocus();
  };
  QStringList parts;
  for (QWidget* control : written) {
    // A label that names a field announced here is heard in that field's name.
    if (qobject_cast<QLabel*>(control) &&
        std::ranges::any_of(state.namedBy(control), announcedByName))
      continue;
    const QString part = WrittenPart(control);
    if (!part.isEmpty() && !parts.contains(part)) parts.append(part);
  }
  return parts.join(QStringLiteral(". "));
}

void AnnounceWrittenTexts() {
  ReaderState* state = ReaderState::of();
  if (state == nullptr) return;
  state->writtenAnnouncementQueued = false;
  QList<QWidget*> windows;
  QHash<QWidget*, QList<QWidget*>> writtenIn;
  for (const QPointer<QWidget>& control : std::exchange(state->writtenToAnnounce, {})) {
    if (!control) continue;
    QWidget* window = control->window();
    if (!writtenIn.contains(window)) windows.append(window);
    writtenIn[window].append(control);
  }
  for (QWidget* window : windows) {
    if (!window->isVisible()) continue;
    if (const QString text = WrittenTexts(writtenIn.value(window), *state); !text.isEmpty())
      Announce(window, text);
  }
}

}  // namespace

void AnnounceWritten(QWidget* control) {
  if (!QAccessible::isActive()) return;
  ReaderState* state = ReaderState::of();
  if (state == nullptr) return;
  if (!state->writtenToAnnounce.contains(control)) state->writtenToAnnounce.append(control);
  if (state->writtenAnnouncementQueued) return;
  state->writtenAnnouncementQueued = true;
  // Once the handler has written everything it writes.
  QMetaObject::invokeMethod(state, &AnnounceWrittenTexts, Qt::QueuedConnection);
}

}  // namespace platform
