#pragma once
// A window's status line for the bus: an object with no widget behind it, through which the
// program announces a text without showing anything. The reader state keeps one per window
// that announced something; the window's own interface lists it as its last child.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

namespace platform {

// A window's status line: no widget stands behind it and nothing of it shows. Its one
// notification carries what the program announces; a reader speaks a notification as it
// shows, and one inside a status bar by its text alone, without a role name.
class StatusLine : public QAccessibleInterface {
 public:
  explicit StatusLine(QWidget* window) : window_(window) {}
  class Notice : public QAccessibleInterface {
   public:
    explicit Notice(StatusLine* line) : line_(line) {}
    bool isValid() const override { return line_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return line_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation /*match*/) const override {
      return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return line_; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QString text(QAccessible::Text t) const override {
      return t == QAccessible::Name ? said_ : QString();
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return hiddenState(); }
    void say(const QString& text) {
      said_ = text;
      // The reader's cache learns the new text before the notification shows.
      QAccessibleEvent renamed(this, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&renamed);
      QAccessibleEvent shown(this, QAccessible::ObjectShow);
      QAccessible::updateAccessibility(&shown);
    }

   private:
    StatusLine* line_;
    QString said_;
  };

  bool isValid() const override { return !window_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation /*match*/) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(window_);
  }
  QAccessibleInterface* child(int index) const override { return index == 0 ? notice_ : nullptr; }
  int childCount() const override { return 1; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child == notice_ ? 0 : -1;
  }
  QString text(QAccessible::Text /*t*/) const override { return {}; }
  void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::StatusBar; }
  QAccessible::State state() const override { return hiddenState(); }

  // Both are Qt's to delete (QAccessible keeps registered interfaces until their id is
  // deleted); the window's destruction does that.
  void registerWith(QWidget* window) {
    notice_ = new Notice(this);
    const QAccessible::Id lineId = QAccessible::registerAccessibleInterface(this);
    const QAccessible::Id noticeId = QAccessible::registerAccessibleInterface(notice_);
    QObject::connect(window, &QObject::destroyed, [lineId, noticeId] {
      QAccessible::deleteAccessibleInterface(noticeId);
      QAccessible::deleteAccessibleInterface(lineId);
    });
  }
  Notice* notice() const { return notice_; }

 private:
  static QAccessible::State hiddenState() {
    QAccessible::State state;
    state.invisible = true;
    state.offscreen = true;
    return state;
  }

  QPointer<QWidget> window_;
  Notice* notice_ = nullptr;
};

}  // namespace platform
