// The program as a screen reader meets it on the accessibility bus: what every window and
// control says it is, what it is called and whether it is in view; and the reader's own ways
// of acting, a press and a text set through the bus, doing what a click and typing do.
#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "layout.h"
#include "program_test.h"
#include "wait_until.h"

namespace e2e {
namespace {

enum class InView { Showing, NotShowing };

// What the bus tells about one control, found by its window, role, name and labels.
struct Expected {
  Expected(std::string_view window, Role role, std::string_view name,
           std::vector<std::string> labels = {}, InView inView = InView::Showing,
           std::optional<std::string_view> text = std::nullopt)
      : window(window),
        role(role),
        name(name),
        labels(std::move(labels)),
        showing(inView == InView::Showing),
        text(text) {}
  std::string_view window;
  Role role;
  std::string_view name;
  std::vector<std::string> labels;
  bool showing;
  std::optional<std::string_view> text;
};

std::string Dump(const std::vector<AccessibleNode>& tree) {
  std::ostringstream out;
  for (const AccessibleNode& node : tree) out << node << "\n";
  return out.str();
}

const AccessibleNode* Find(const std::vector<AccessibleNode>& tree, const Expected& expected) {
  const auto found = std::ranges::find_if(tree, [&](const AccessibleNode& node) {
    return node.window == expected.window && node.role == expected.role &&
           node.name == expected.name && node.labels == expected.labels;
  });
  return found == tree.end() ? nullptr : &*found;
}

void ExpectControls(const std::vector<AccessibleNode>& tree,
                    const std::vector<Expected>& controls) {
  for (const Expected& expected : controls) {
    SCOPED_TRACE(std::string(expected.window) + ": " + testing::PrintToString(expected.role) +
                 " \"" + std::string(expected.name) + "\"");
    const AccessibleNode* node = Find(tree, expected);
    ASSERT_NE(node, nullptr) << "not on the bus; it reads:\n" << Dump(tree);
    EXPECT_EQ(node->showing, expected.showing);
    if (expected.text) {
      EXPECT_EQ(node->text, *expected.text);
    }
  }
}

ControlPath MainControl(Role role, std::string_view name) {
  return {.window = title::kMain, .role = role, .name = name};
}

TEST_F(ProgramTest, EveryWindowTellsAScreenReaderWhatItIs) {
  // Tasks first: the About window stands over the Tasks button.
  const std::set<WindowId> before = visibleWindows();
  desktop().click(mainWindow(), main_window::kTasks);
  ASSERT_TRUE(waitForNewWindow(before).has_value());
  desktop().click(mainWindow(), main_window::kAbout);
  ASSERT_TRUE(waitForWindow(title::kAbout).has_value());

  const std::string about(title::kAbout);
  const std::string tasks = "Задачи";
  const std::string off = "Выключать генерирование после каждых";
  const std::string on = "Включать генерирование после каждых";
  std::vector<AccessibleNode> tree = reader().tree();
  ExpectControls(
      tree, {
                {title::kMain, Role::Frame, title::kMain},
                {title::kMain, Role::Label, "Прогенерировано"},  // the number display
                {title::kMain, Role::Label, "Время", {"Время"}},
                {title::kMain, Role::Label, "Всего RND", {"Всего RND"}},
                {title::kMain, Role::Text, "Super RND"},
                {title::kMain, Role::PushButton, "Generate", {}, InView::Showing, "Generate"},
                {title::kMain, Role::PushButton, "Отчет"},
                {title::kMain, Role::PushButton, "Задачи"},
                // The settings panel lies beyond the window's right edge until Options opens it.
                {title::kMain, Role::Label, "Кол-во знаков", {}, InView::NotShowing},
                {title::kMain, Role::Text, "Кол-во знаков", {"Кол-во знаков"}, InView::NotShowing},
                {title::kMain,
                 Role::Text,
                 "Скорость (1-100)",
                 {"Скорость (1-100)"},
                 InView::NotShowing,
                 "50"},
                {title::kMain, Role::ComboBox, "По установке", {"Способ"}, InView::NotShowing},
                {about, Role::Dialog, about},
                {about, Role::Image, "Зерникс"},
                {about, Role::Label, "Зерникс Версия  2.0 B", {}, InView::Showing, "Версия  2.0 B"},
                {about, Role::Separator, ""},
                {about, Role::PushButton, "OK"},
                // The tasks window's caption is empty; it is named after its button.
                {tasks, Role::Frame, tasks},
                {tasks, Role::Text, off, {off}},
                {tasks, Role::ComboBox, "", {off}},
                {tasks, Role::Text, on, {on}},
                {tasks, Role::ComboBox, "", {on}},
                {tasks, Role::PushButton, "Apply"},
            });

  for (const AccessibleNode& node : tree) {
    SCOPED_TRACE(node.window);
    if (node.depth == 0) {
      EXPECT_TRUE(node.role == Role::Frame || node.role == Role::Dialog ||
                  node.role == Role::Notification)
          << node;
      continue;
    }
    // Readers announce a frame as a window; Qt's plain widgets say "filler".
    EXPECT_NE(node.role, Role::Frame) << node;
    EXPECT_NE(node.role, Role::Filler) << node;
    const bool control = node.role == Role::Text || node.role == Role::PushButton ||
                         node.role == Role::ComboBox || node.role == Role::Label;
    if (node.depth == 1 && control) {
      EXPECT_TRUE(!node.name.empty() || !node.labels.empty()) << "no name: " << node;
    }
  }

  // Through the bus: the About window stands over the Options button.
  ASSERT_TRUE(reader().press(MainControl(Role::PushButton, "Options")).has_value());
  ASSERT_TRUE(waitUntil([&] { return mainGeometry().width >= main_window::kOpenWidth; }, 6s));
  tree = reader().tree();
  ExpectControls(tree, {
                           {title::kMain, Role::Text, "Кол-во знаков", {"Кол-во знаков"}},
                           {title::kMain, Role::ComboBox, "По установке", {"Способ"}},
                       });
}

TEST_F(ProgramTest, TheDigitsPromptIsANotificationWhileItShows) {
  desktop().click(mainWindow(), main_window::kGenerate);  // no digit count yet
  std::vector<AccessibleNode> tree;
  const Expected alert{title::kWarning, Role::Notification, title::kWarning};
  ASSERT_TRUE(waitUntil(
      [&] {
        tree = reader().tree(title::kWarning);
        const AccessibleNode* node = Find(tree, alert);
        return node && node->showing;
      },
      1500ms, 0ms))
      << "no notification while the prompt shows; the bus reads:\n"
      << Dump(tree);
  ExpectControls(tree, {{title::kWarning, Role::Label, "Знаков сколько?"}});
  // It hides itself 1.8 s after it came.
  EXPECT_TRUE(waitUntil(
      [&] {
        tree = reader().tree(title::kWarning);
        const AccessibleNode* node = Find(tree, alert);
        return !node || !node->showing;
      },
      3s))
      << Dump(tree);
}

TEST_F(ProgramTest, APressThroughTheBusReturnsAtOnceEvenWhenItOpensTheReportQuestion) {
  const auto took = reader().press(MainControl(Role::PushButton, "Отчет"));
  ASSERT_TRUE(took.has_value()) << "the press failed";
  EXPECT_LT(*took, 1000ms) << "the press held the reader until the question closed";

  const auto question = waitForWindow(title::kReportQuestion);
  ASSERT_TRUE(question.has_value()) << "the press opened no question";
  desktop().focus(*question);
  desktop().key("Return");
  ASSERT_TRUE(waitForWindow(title::kReport).has_value()) << "no report after the question";
  const std::vector<AccessibleNode> tree = reader().tree();
  ExpectControls(tree, {{title::kReport, Role::Dialog, title::kReport}});
  const auto report = std::ranges::find_if(tree, [](const AccessibleNode& node) {
    return node.window == title::kReport && node.role == Role::Label;
  });
  ASSERT_NE(report, tree.end()) << Dump(tree);
  EXPECT_TRUE(report->text.starts_with("            ~ОТЧЕТ~       \n")) << *report;
}

TEST_F(ProgramTest, DigitsSetThroughTheBusMakeGenerateDraw) {
  ASSERT_TRUE(reader().setText(MainControl(Role::Text, "Кол-во знаков"), "3"));
  const auto took = reader().press(MainControl(Role::PushButton, "Generate"));
  ASSERT_TRUE(took.has_value()) << "the press failed";
  // Numbers of up to three digits: the bound is 1000.
  std::optional<std::string> shown;
  EXPECT_TRUE(waitUntil(
      [&] {
        shown = reader().text(MainControl(Role::Label, "Прогенерировано"));
        return shown && !shown->empty();
      },
      8s))
      << "the number display stays empty";
  EXPECT_LT(std::stoi(shown.value_or("0")), 1000) << *shown;
  const Expected alert{title::kWarning, Role::Notification, title::kWarning};
  const AccessibleNode* prompt = Find(reader().tree(title::kWarning), alert);
  EXPECT_TRUE(!prompt || !prompt->showing) << "Generate asked for the digit count";

  // With a number drawn, History opens the viewer, which names its fields by their labels.
  ASSERT_TRUE(reader().press(MainControl(Role::PushButton, "Хронология")).has_value());
  ASSERT_TRUE(waitForWindow(title::kViewer).has_value()) << "History showed no viewer";
  const std::string number = "Ноmер нужного числа";
  ExpectControls(reader().tree(),
                 {
                     {title::kViewer, Role::Frame, title::kViewer},
                     {title::kViewer, Role::Text, "Всего сгенерированно", {"Всего сгенерированно"}},
                     {title::kViewer, Role::Text, number, {number}, InView::Showing, "1"},
                     {title::kViewer, Role::Text, "Случайное число", {"Случайное число"}},
                     {title::kViewer, Role::Text, "Секунд прошло", {"Секунд прошло"}},
                     {title::kViewer, Role::PushButton, "Next >>"},
                     {title::kViewer,
                      Role::CheckBox,
                      "Следить за последним числом",
                      {},
                      InView::Showing,
                      "<-"},
                 });
}

TEST_F(ProgramTest, AMethodSelectedInTheListThroughTheBusIsChosen) {
  // The list is sorted: "Комби" comes first.
  ASSERT_TRUE(reader().selectRow(MainControl(Role::ComboBox, "По установке"), 0));
  std::optional<std::string> speed;
  EXPECT_TRUE(waitUntil(
      [&] {
        return (speed = reader().text(MainControl(Role::Text, "Скорость (1-100)"))) == "@@__@@";
      },
      3s))
      << "the speed field reads \"" << speed.value_or("<nothing>") << "\"";
  const std::vector<AccessibleNode> tree = reader().tree();
  EXPECT_NE(Find(tree, {title::kMain, Role::ComboBox, "Комби", {"Способ"}}), nullptr) << Dump(tree);
}

}  // namespace
}  // namespace e2e
