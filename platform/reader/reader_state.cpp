#include "platform/reader/reader_state.h"

#include <QCoreApplication>
#include <utility>

#include "platform/reader/status_line.h"

namespace platform {

namespace {

// A reader has come: the controls it may already have been told of get ready for it.
class ReaderArrival final : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    if (!active) return;
    ReaderState* state = ReaderState::of();
    if (state == nullptr) return;
    for (const std::function<void()>& prepare : state->takePreparations()) prepare();
  }
};

}  // namespace

ReaderState::ReaderState(QObject* application)
    : QObject(application), arrival_(std::make_unique<ReaderArrival>()) {
  QAccessible::installActivationObserver(arrival_.get());
}

ReaderState::~ReaderState() {
  QAccessible::removeActivationObserver(arrival_.get());
}

ReaderState* ReaderState::of() {
  QCoreApplication* application = QCoreApplication::instance();
  return application ? application->findChild<ReaderState*>(QString(), Qt::FindDirectChildrenOnly)
                     : nullptr;
}

ReaderState::Told& ReaderState::tellingOf(QObject* control) {
  if (!tellings_.contains(control))
    connect(control, &QObject::destroyed, this, [this](QObject* gone) { tellings_.remove(gone); });
  return tellings_[control];
}

const ReaderState::Told* ReaderState::toldBy(const QObject* control) const {
  const auto found = tellings_.constFind(control);
  return found == tellings_.cend() ? nullptr : &*found;
}

QList<std::function<void()>> ReaderState::takePreparations() {
  QList<std::function<void()>> pending;
  for (Told& told : tellings_)
    if (told.prepare) pending.append(std::exchange(told.prepare, {}));
  return pending;
}

void ReaderState::link(QWidget* label, QWidget* control) {
  link(named_, label, control);
  link(labels_, control, label);
}

QList<QWidget*> ReaderState::labelsOf(const QObject* control) const {
  return linked(labels_, control);
}

QList<QWidget*> ReaderState::namedBy(const QObject* label) const {
  return linked(named_, label);
}

void ReaderState::link(Links& table, QWidget* from, QWidget* to) {
  if (!table.contains(from))
    connect(from, &QObject::destroyed, this, [&table](QObject* gone) { table.remove(gone); });
  table[from].append(to);
}

QList<QWidget*> ReaderState::linked(const Links& table, const QObject* from) {
  QList<QWidget*> widgets;
  for (const QPointer<QWidget>& widget : table.value(from))
    if (widget) widgets.append(widget);
  return widgets;
}

StatusLine* ReaderState::statusLineOf(QWidget* window) {
  StatusLine*& line = statusLines_[window];
  if (line == nullptr) {
    line = new StatusLine(window);
    line->registerWith(window);
    connect(window, &QObject::destroyed, this,
            [this](QObject* gone) { statusLines_.remove(gone); });
  }
  return line;
}

StatusLine* ReaderState::existingStatusLine(const QObject* window) const {
  return statusLines_.value(window);
}

}  // namespace platform
