// The tasks window's lists have no typing limit: only the main window's method box has one.
#include "windows_fixture.h"

#include "tests/support/activation.h"
#include "tests/support/qt_printers.h"

namespace {

using TasksWindowTest = WindowsTest;

TEST_F(TasksWindowTest, ListsTakeTextOfAnyLength) {
  Form6->show();
  ASSERT_TRUE(support::Activate(Form6));
  for (platform::ComboBox* list :
       {Form6->ComboBox1, Form6->ComboBox2, Form6->ComboBox3, Form6->ComboBox4}) {
    list->setFocus();
    type(list->lineEdit(), QStringLiteral("двадцать"));
    EXPECT_EQ(list->text(), QStringLiteral("двадцать")) << list->objectName().toStdString();
  }
  Form6->hide();
}

}  // namespace
