#include "platform/undo_bound.h"

#include <algorithm>

#include "platform/common_ends.h"

namespace platform {

namespace {

// How many characters an edit from `before` to `after` put in and took out.
qsizetype ChangedCharacters(QStringView before, QStringView after) {
  const CommonEnds ends = CommonEndsOf(before, after);
  return before.size() + after.size() - 2 * (ends.start + ends.end);
}

// Writing the same text empties Qt's undo history and changes nothing else that shows, once
// the cursor and the selection are put back.
void ForgetEdits(QLineEdit* field) {
  const int selectionStart = field->selectionStart();
  const int selectionLength = field->selectionLength();
  const int cursor = field->cursorPosition();
  field->QLineEdit::setText(field->text());
  if (selectionLength > 0 && selectionStart == cursor)
    field->setSelection(selectionStart + selectionLength, -selectionLength);
  else if (selectionLength > 0)
    field->setSelection(selectionStart, selectionLength);
  else
    field->setCursorPosition(cursor);
}

class UndoBound : public QObject {
 public:
  explicit UndoBound(QLineEdit* field) : QObject(field), field_(field), last_(field->text()) {
    connect(field, &QLineEdit::textChanged, this,
            [this](const QString& text) { noteChange(text); });
  }

 private:
  void noteChange(const QString& text) {
    changed_ += ChangedCharacters(last_, text);
    last_ = text;
    if (changed_ <= field_->maxLength() || forgetting_) return;
    // Not inside the edit: Qt's line edit is still finishing it.
    forgetting_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          forgetting_ = false;
          changed_ = 0;
          ForgetEdits(field_);
        },
        Qt::QueuedConnection);
  }

  QLineEdit* field_;
  QString last_;
  qsizetype changed_ = 0;
  bool forgetting_ = false;
};

}  // namespace

void BoundUndo(QLineEdit* field) {
  new UndoBound(field);
}

}  // namespace platform
