#pragma once
// ComboBox is the editable drop-down list of the program's windows. Like the other controls,
// writing the text it holds does nothing and it keeps pointer moves to itself; what it adds
// to Qt's box is one change per edit and, where asked, the limit on text that begins no item.

#include <QComboBox>
#include <optional>

#include "platform/desktop/style.h"
#include "platform/time/short_timer_inputs.h"

namespace platform {

enum class ItemOrder {
  Sorted,   // without regard to case, as the list shows them
  AsGiven,  // in the order given
};

// How much text the user may put into a drop-down list that begins none of its items.
enum class UnknownText {
  Free,     // any text
  Limited,  // at most ComboBox::kTypedLimit characters
};

// The editable drop-down list. It completes typed text inline with the rest of the first
// item that begins with it, matching without regard to case and keeping the typed part as
// typed. A paste, a drop or a middle-button paste is one edit, as a keystroke is. It starts
// with its items and an empty text, no item chosen.
class ComboBox : public QComboBox {
  Q_OBJECT
 public:
  ComboBox(QWidget* parent, const QString& name, QRect geometry, const QStringList& items,
           ItemOrder order, const Look& look = {}, UnknownText unknownText = UnknownText::Free,
           ReadBy readBy = ReadBy::Handlers);
  QString text() const { return currentText(); }
  void setText(const QString& text);
  // Chooses the item the box starts with, and shows its text.
  void startWith(const QString& item);
  void showPopup() override;

  // At most this many characters may be typed when the text begins no item.
  static constexpr int kTypedLimit = 5;

  // Runs an edit of the box's field as one keystroke, under the typing rules and with one
  // change: the line edit's own edits, and those a screen reader makes.
  // An edit that throws leaves no keystroke open behind it, so later edits still change.
  template <typename EditText>
  void editAsTyped(const EditText& edit) {
    beginKeystroke();
    try {
      edit();
    } catch (...) {
      --keystrokeDepth_;
      throw;
    }
    endKeystroke();
  }

 signals:
  // Once for every change of the text: a chosen item, a keystroke (carrying the completed
  // text), a deletion.
  void changed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // Makes the start choice that waits (startWith), before anything that reads or changes the
  // choice or the text.
  void makeStartChoice();
  // Makes an item selected in the shut list through the accessibility bus the chosen one.
  // It runs when a reader first meets the box; it builds the list, which a box otherwise
  // builds only when it first opens.
  void followListSelection();
  // A keystroke may change the text twice (typed text, then its completion); the change
  // is reported once, when the outermost keystroke ends.
  void beginKeystroke();
  void endKeystroke();
  void keepTypedLimit();
  bool beginsItem(const QString& text) const;

  UnknownText unknownText_;
  ReadBy readBy_;
  int keystrokeDepth_ = 0;
  bool followsListSelection_ = false;
  std::optional<int> startChoice_;  // the row startWith chose, not yet made
  QString keystrokeStart_;
  // The selection (or the cursor) the outermost keystroke started from, in QString units.
  qsizetype replacedFrom_ = 0;
  qsizetype replacedLength_ = 0;
};

}  // namespace platform
