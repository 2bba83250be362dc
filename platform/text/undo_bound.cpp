#include "platform/text/undo_bound.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/desktop/x11_selection.h"
#include "platform/text/edit_span.h"

namespace platform {

namespace {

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

// What a paste from the clipboard or the selection brings, as much of it as the field could
// take: another program's text on X11 is read as its bytes, and only that much of it made text.
QString PastedText(const QLineEdit* field, QClipboard::Mode mode) {
  // One character more than the field holds tells a text it must cut from one it need not.
  if (std::optional<QString> text = x11::ForeignSelectionText(mode, field->maxLength() + 1))
    return *std::move(text);
  return QGuiApplication::clipboard()->text(mode);
}

class UndoBound : public QObject {
 public:
  explicit UndoBound(QLineEdit* field) : QObject(field), field_(field), last_(field->text()) {
    noteSelection();
    connect(field, &QLineEdit::textChanged, this,
            [this](const QString& text) { noteChange(text); });
    // Qt's line edit tells an edit's new cursor and selection after its new text: until then
    // they are the ones the edit started from.
    connect(field, &QLineEdit::cursorPositionChanged, this, [this] { noteSelection(); });
    connect(field, &QLineEdit::selectionChanged, this, [this] { noteSelection(); });
  }

 private:
  void noteSelection() {
    selectedFrom_ = field_->hasSelectedText() ? field_->selectionStart() : field_->cursorPosition();
    selectedLength_ = field_->selectionLength();
  }

  void noteChange(const QString& text) {
    // Qt remembers each character an edit takes out and each it puts in, though they may be the
    // same (a paste over a text it resembles); a text written whole leaves nothing to undo.
    if (field_->isUndoAvailable()) {
      const EditSpan edit = EditSpanOf(last_, selectedFrom_, selectedLength_, text);
      changed_ += edit.removed + edit.inserted;
    } else {
      changed_ = 0;
    }
    last_ = text;
    noteSelection();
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
  // The selection the next edit starts from, or the cursor, in QString units.
  qsizetype selectedFrom_ = 0;
  qsizetype selectedLength_ = 0;
  qsizetype changed_ = 0;
  bool forgetting_ = false;
};

}  // namespace

void BoundUndo(QLineEdit* field) {
  new UndoBound(field);
}

bool PasteBeyondUndo(QLineEdit* field, const QString& text) {
  const QString before = field->text();
  const bool selected = field->hasSelectedText();
  const qsizetype from = selected ? field->selectionStart() : field->cursorPosition();
  const qsizetype replaced = selected ? field->selectionLength() : 0;
  const qsizetype room = std::max<qsizetype>(0, field->maxLength() - (before.size() - replaced));
  if (text.size() <= room && replaced + text.size() <= field->maxLength()) return false;
  const QString kept = text.left(room);
  // No room and nothing selected: Qt's paste would put nothing in, and Undo stays.
  if (kept.isEmpty() && replaced == 0) return true;
  field->QLineEdit::setText(before.left(from) + kept + before.mid(from + replaced));
  field->setCursorPosition(static_cast<int>(from + kept.size()));
  return true;
}

bool PasteKeyBeyondUndo(QLineEdit* field, QKeyEvent* event) {
  if (field->isReadOnly() || !event->matches(QKeySequence::Paste)) return false;
  if (!PasteBeyondUndo(field, PastedText(field, QClipboard::Clipboard))) return false;
  event->accept();
  return true;
}

bool MiddleButtonPasteBeyondUndo(QLineEdit* field, QMouseEvent* event) {
  if (field->isReadOnly() || event->button() != Qt::MiddleButton ||
      !QGuiApplication::clipboard()->supportsSelection())
    return false;
  // Qt's middle button pastes at the cursor its press put down, over no selection.
  field->deselect();
  if (!PasteBeyondUndo(field, PastedText(field, QClipboard::Selection))) return false;
  event->accept();
  return true;
}

void PasteFromMenuBeyondUndo(QLineEdit* field, QMenu* menu) {
  const auto paste = [field] {
    if (!PasteBeyondUndo(field, PastedText(field, QClipboard::Clipboard))) field->paste();
  };
  for (QAction* action : menu->actions()) {
    // The menu's Paste is the action Qt connects to the field's paste(): by the member function
    // on Qt 6.8 and 6.11, by the slot's name on 6.4 (without that form
    // TextInputTest.RepeatedHugePastesLeaveMemoryWhereTheFirstOnesLeftIt fails there).
    const bool pastes =
        QObject::disconnect(action, &QAction::triggered, field, &QLineEdit::paste) ||
        QObject::disconnect(action, SIGNAL(triggered()), field, SLOT(paste()));
    if (pastes) QObject::connect(action, &QAction::triggered, field, paste);
  }
}

}  // namespace platform
