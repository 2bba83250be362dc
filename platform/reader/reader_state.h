#pragma once
// What the reader layer remembers between calls: what the controls told of themselves beyond
// a widget property (typing rules, work for a reader's first look), who labels whom, each
// window's status line, the written texts still to announce, and where the focus was last
// announced. One object, made by
// InstallAccessibility as a child of the application, which owns it; nothing of it lives at
// file level. Without it (a bare QApplication, as a benchmark has) the layer is not
// installed, nothing asks, and what the controls tell is not kept.

#include <QAccessible>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/reader/accessibility.h"

namespace platform {

class StatusLine;

class ReaderState : public QObject {
  Q_OBJECT

 public:
  explicit ReaderState(QObject* application);
  ~ReaderState() override;

  // The application's, or null when the layer is not installed.
  static ReaderState* of();

  // What the controls told of themselves beyond a property. Entries go with their object.
  struct Told {
    TypedEdit asTyped;
    std::function<void()> prepare;
  };
  Told& tellingOf(QObject* control);
  const Told* toldBy(const QObject* control) const;
  // Takes the work every control left for a reader's first look: a reader has come.
  QList<std::function<void()>> takePreparations();

  // Who labels whom, both ways. Entries go with their object.
  void link(QWidget* label, QWidget* control);
  QList<QWidget*> labelsOf(const QObject* control) const;  // the labels naming a control
  QList<QWidget*> namedBy(const QObject* label) const;     // the controls a label names

  // Each window's status line, made when the window first announces something; it goes with
  // the window.
  StatusLine* statusLineOf(QWidget* window);
  StatusLine* existingStatusLine(const QObject* window) const;

  // The controls whose written texts wait to be announced, in the order they were written, and
  // whether their announcement is on its way.
  QList<QPointer<QWidget>> writtenToAnnounce;
  bool writtenAnnouncementQueued = false;

  // The update filter's memory: the object a reader was last told has the focus, and the
  // window it lay in.
  QPointer<QObject> focusAnnounced;
  QPointer<QWidget> focusWindow;
  // Set while the layer sends an event of its own through the filter (a focus once settled,
  // a notification once written), which passes it as it stands.
  bool forwardingOwnEvent = false;
  // The object whose interface from Qt is being made, so that the factory steps aside for it.
  QObject* askingQtFor = nullptr;

 private:
  using Links = QHash<const QObject*, QList<QPointer<QWidget>>>;
  void link(Links& table, QWidget* from, QWidget* to);
  static QList<QWidget*> linked(const Links& table, const QObject* from);

  QHash<const QObject*, Told> tellings_;
  Links named_;   // label -> the controls it names
  Links labels_;  // control -> its labels
  QHash<const QObject*, StatusLine*> statusLines_;
  // Tells the controls that Qt asked for before a reader listened that one has come.
  std::unique_ptr<QAccessible::ActivationObserver> arrival_;
};

}  // namespace platform
