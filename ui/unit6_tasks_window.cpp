#include "ui/unit6_tasks_window.h"

#include <array>

#include "platform/desktop/style.h"
#include "platform/reader/accessibility.h"
#include "platform/widgets/wiring.h"
#include "ui/qt_layout.h"

TForm6* Form6 = nullptr;

namespace {

namespace layout = ui::layout::tasks;

struct Row {
  platform::Label*& label;
  platform::Edit*& field;
  platform::ComboBox*& list;
  const char* labelName;
  const char* fieldName;
  const char* listName;
  QString caption;
  QStringList items;
};

}  // namespace

TForm6::TForm6(platform::ErrorGuard& guard)
    : platform::Form(platform::Frame::ToolWindowWithClose, QString(),
                     ui::QtSize(layout::kClientSize), ui::QtPoint(layout::kPlace),
                     platform::FormRole::Secondary) {
  setObjectName(QStringLiteral("Form6"));
  // The caption stays empty on screen; a reader names the window after the button that opens it.
  setAccessibleName(QStringLiteral("Задачи"));
  const QString seconds = QStringLiteral("Секунд");
  const QString numbers = QStringLiteral("Чисел");
  const QString reports = QStringLiteral("Отчетов");
  const std::array<Row, 4> rows{{
      {Label1,
       Edit1,
       ComboBox1,
       "Label1",
       "Edit1",
       "ComboBox1",
       QStringLiteral("Выключать генерирование после каждых"),
       {seconds, numbers, reports}},
      {Label5,
       Edit3,
       ComboBox2,
       "Label5",
       "Edit3",
       "ComboBox2",
       QStringLiteral("Показывать отчет после каждых"),
       {seconds, numbers}},
      {Label9,
       Edit5,
       ComboBox3,
       "Label9",
       "Edit5",
       "ComboBox3",
       QStringLiteral("Генерировать Super RND после каждых"),
       {seconds, numbers, reports}},
      {Label2,
       Edit2,
       ComboBox4,
       "Label2",
       "Edit2",
       "ComboBox4",
       QStringLiteral("Включать генерирование после каждых"),
       {seconds, reports}},
  }};
  const platform::Look bold16{.font = platform::FontSpec{.pixelSize = 16, .bold = true}};
  int below = 0;  // how far the row stands below the first
  for (const Row& row : rows) {
    const QPoint down(0, below);
    row.label = new platform::Label(
        this, row.labelName,
        platform::AutoSize{.topLeft = ui::QtPoint(layout::kFirstCaption) + down}, row.caption,
        bold16);
    row.field =
        new platform::Edit(this, row.fieldName, ui::QtRect(layout::kFirstField).translated(down));
    row.list =
        new platform::ComboBox(this, row.listName, ui::QtRect(layout::kFirstList).translated(down),
                               row.items, platform::ItemOrder::AsGiven);
    platform::LabelControl(row.label, row.field);
    platform::LabelControl(row.label, row.list);
    below += layout::kRowStep;
  }
  SpeedButton1 =
      new platform::SpeedButton(this, "SpeedButton1", ui::QtRect(layout::kApply), "Apply", bold16);

  QWidget::setTabOrder(Edit1, Edit3);
  QWidget::setTabOrder(Edit3, Edit5);
  QWidget::setTabOrder(Edit5, ComboBox1);
  QWidget::setTabOrder(ComboBox1, ComboBox2);
  QWidget::setTabOrder(ComboBox2, ComboBox3);
  QWidget::setTabOrder(ComboBox3, Edit2);
  QWidget::setTabOrder(Edit2, ComboBox4);

  platform::Wiring(guard, this).onKeys({Qt::Key_Escape}, [this] { close(); });
}
