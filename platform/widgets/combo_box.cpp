#include "platform/widgets/combo_box.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QInputMethodEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <memory>
#include <utility>

#include "platform/reader/accessibility.h"
#include "platform/text/edit_span.h"
#include "platform/text/undo_bound.h"
#include "platform/widgets/control_setup.h"

namespace platform {

namespace {

qsizetype CodePoints(QStringView text) {
  return text.toUcs4().size();
}

QString FirstCodePoints(QStringView text, qsizetype count) {
  const QList<uint> ucs4 = text.toUcs4();
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(ucs4.constData()),
                           std::min(count, ucs4.size()));
}

}  // namespace

// The combo box's own line edit: each of the user's edits is bracketed, so that the typed text
// and its inline completion come out as one change and the typing rules see the edit whole.
class ComboLineEdit : public QLineEdit {
 public:
  explicit ComboLineEdit(ComboBox* box) : QLineEdit(box), box_(box) {}

 protected:
  // Qt pops its menu up and runs Paste, Undo and the rest once it has returned; run the menu
  // here instead, so that they are edits too. A right-click comes here; the Menu key goes to
  // the box, which forwards it here.
  void contextMenuEvent(QContextMenuEvent* event) override {
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    PasteFromMenuBeyondUndo(this, menu.get());
    box_->editAsTyped([&] { menu->exec(event->globalPos()); });
  }
  // The middle button pastes the selection on release.
  void mouseReleaseEvent(QMouseEvent* event) override {
    box_->editAsTyped([&] {
      if (!MiddleButtonPasteBeyondUndo(this, event)) QLineEdit::mouseReleaseEvent(event);
    });
  }
  void dropEvent(QDropEvent* event) override {
    box_->editAsTyped([&] { QLineEdit::dropEvent(event); });
  }
  void keyPressEvent(QKeyEvent* event) override {
    box_->editAsTyped([&] {
      // Enter would replace the text by the completed item as the list spells it, undoing
      // the typed case; it only ends the completion here, leaving the text as it stands.
      if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && hasSelectedText())
        end(false);
      if (!PasteKeyBeyondUndo(this, event)) QLineEdit::keyPressEvent(event);
    });
  }
  void inputMethodEvent(QInputMethodEvent* event) override {
    box_->editAsTyped([&] { QLineEdit::inputMethodEvent(event); });
  }

 private:
  ComboBox* box_;
};

ComboBox::ComboBox(QWidget* parent, const QString& name, QRect geometry, const QStringList& items,
                   ItemOrder order, const Look& look, UnknownText unknownText, ReadBy readBy)
    : QComboBox(parent), unknownText_(unknownText), readBy_(readBy) {
  PlaceControl(this, name, geometry);
  // Makes the box editable; setEditable(true) first would build a line edit and completer of
  // Qt's own only to throw them away.
  setLineEdit(new ComboLineEdit(this));
  BoundUndo(lineEdit());
  // Qt turns the line edit's menu off and shows it when the menu event reaches the box, but
  // the line edit keeps the pointer's events from the box (KeepMouseMoves below), a right-click
  // with them: it shows its menu itself.
  lineEdit()->setContextMenuPolicy(Qt::DefaultContextMenu);
  // A screen reader's text goes in as a keystroke; choosing in the list as it does is followed
  // only once a reader is there, since following makes the list.
  SetTypingRules(lineEdit(), [this](const std::function<void()>& edit) { editAsTyped(edit); });
  WhenFirstRead(this, [this] { followListSelection(); });
  setInsertPolicy(QComboBox::NoInsert);
  QStringList list = items;
  if (order == ItemOrder::Sorted)
    std::stable_sort(list.begin(), list.end(), [](const QString& a, const QString& b) {
      return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
  // With a placeholder set the items go in with none chosen (an editable box never shows it);
  // the window chooses the one it starts with. Qt 6.8 and 6.11 build the drop-down list at every
  // choice, so a first item chosen and undone would build each box's list at start-up (seen on
  // 6.8.2: StartTest.BoxesStartWithTheirDesignedTextAndNoListBuilt fails without it).
  setPlaceholderText(QStringLiteral(" "));
  addItems(list);

  if (!completer()) setCompleter(new QCompleter(model(), this));
  completer()->setCaseSensitivity(Qt::CaseInsensitive);
  completer()->setCompletionMode(QCompleter::InlineCompletion);

  // On Enter and on leaving the field Qt would replace a text that matches an item without
  // regard to case by that item ("по движениям" by "По движениям"); the typed case must stay.
  disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
  disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);

  KeepMouseMoves(this, true);
  KeepMouseMoves(lineEdit(), true);
  SetLook(this, look);
  connect(this, &QComboBox::editTextChanged, this, [this] {
    if (keystrokeDepth_ == 0) emit changed();
  });
}

// A screen reader chooses an item by selecting it in the list while the list is shut (the
// list's selection, or an item's toggle action); that is a choice like the mouse's. While the
// list is open its selection follows the pointer, and opening it selects the current item:
// neither is a choice.
void ComboBox::followListSelection() {
  makeStartChoice();
  if (followsListSelection_) return;
  followsListSelection_ = true;
  connect(view()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected) {
            if (view()->isVisible() || selected.indexes().isEmpty()) return;
            const int row = selected.indexes().front().row();
            if (row != currentIndex()) setCurrentIndex(row);
          });
}

void ComboBox::startWith(const QString& item) {
  const int row = findText(item);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // Qt 6.8 and 6.11 build the drop-down list at every choice, 6.4 only as it first opens (seen on
  // 6.8.2: StartTest.BoxesStartWithTheirDesignedTextAndNoListBuilt fails without this). The
  // list costs the start-up 650 KiB of peak memory, so the choice waits for the first thing that
  // reads it or changes the text; a reader that has already asked has had the list made.
  if (findChild<QAbstractItemView*>() == nullptr) {
    QComboBox::setEditText(itemText(row));
    startChoice_ = row;
    connect(this, &QComboBox::currentIndexChanged, this, [this] { startChoice_.reset(); });
    return;
  }
#endif
  setCurrentIndex(row);
}

void ComboBox::makeStartChoice() {
  const std::optional<int> row = std::exchange(startChoice_, std::nullopt);
  // Qt writes the chosen item's text into the field: never over a text written past the box.
  if (row && currentText() == itemText(*row)) setCurrentIndex(*row);
}

void ComboBox::showPopup() {
  makeStartChoice();
  QComboBox::showPopup();
}

void ComboBox::wheelEvent(QWheelEvent* event) {
  makeStartChoice();
  QComboBox::wheelEvent(event);
}

void ComboBox::setText(const QString& text) {
  makeStartChoice();
  if (text == currentText()) return;
  if (readBy_ == ReadBy::ShortTimer) ShortTimerInputs::note();
  setEditText(text);
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
  editAsTyped([&] { QComboBox::keyPressEvent(event); });
}

void ComboBox::inputMethodEvent(QInputMethodEvent* event) {
  editAsTyped([&] { QComboBox::inputMethodEvent(event); });
}

void ComboBox::beginKeystroke() {
  if (keystrokeDepth_++ > 0) return;
  makeStartChoice();
  keystrokeStart_ = currentText();
  const QLineEdit* field = lineEdit();
  replacedFrom_ = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
  replacedLength_ = field->selectionLength();
}

void ComboBox::endKeystroke() {
  if (keystrokeDepth_ > 1) {
    --keystrokeDepth_;
    return;
  }
  if (unknownText_ == UnknownText::Limited) keepTypedLimit();
  keystrokeDepth_ = 0;
  if (currentText() != keystrokeStart_) emit changed();
}

// Typing past the limit is refused as a length-limited field refuses it: whatever the edit
// replaced stays replaced, and of what it put in only as much is kept as the limit leaves room
// for beside the rest of the text; a key pressed at the limit changes nothing. So a paste or a
// screen reader's text over a selection keeps at most five characters, as typing over it does.
void ComboBox::keepTypedLimit() {
  const QString typed = currentText();
  if (CodePoints(typed) <= kTypedLimit || beginsItem(typed)) return;
  const EditSpan edit = EditSpanOf(keystrokeStart_, replacedFrom_, replacedLength_, typed);
  const QStringView inserted = QStringView(typed).mid(edit.from, edit.inserted);
  const qsizetype room =
      std::max<qsizetype>(0, kTypedLimit - CodePoints(typed) + CodePoints(inserted));
  if (CodePoints(inserted) <= room) return;  // a deletion is never refused
  const QString start = typed.left(edit.from) + FirstCodePoints(inserted, room);
  setEditText(start + typed.mid(edit.from + edit.inserted));
  lineEdit()->setCursorPosition(static_cast<int>(start.size()));
}

bool ComboBox::beginsItem(const QString& text) const {
  for (int i = 0; i < count(); ++i)
    if (itemText(i).startsWith(text, Qt::CaseInsensitive)) return true;
  return false;
}

}  // namespace platform
