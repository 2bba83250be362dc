// What a blind user hears: Orca itself, in Russian, listening to the real program under
// metacity while it is driven from the keyboard only. One table, read top to bottom: the keys
// pressed, and the words the listener must hear after them, in that order.
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "layout.h"
#include "listener.h"
#include "program_test.h"
#include "wait_until.h"

namespace e2e {
namespace {

class ListenerTest : public ProgramTest {
 protected:
  Environment beforeProgramStarts(const Environment& session) override {
    if (WindowManagerFromEnvironment() != WindowManager::Metacity) {
      ADD_FAILURE() << "the listener's test runs under metacity (ZERNIKS_E2E_WINDOW_MANAGER)";
      return {};
    }
    std::string whyNot;
    Listener::Failure failure{};
    listener_ = Listener::start(session, whyNot, failure);
    if (!listener_ && failure == Listener::Failure::OrcaMissing) {
      [&] { GTEST_SKIP() << "no screen reader to listen with: " << whyNot; }();
      return {};
    }
    if (!listener_) {
      ADD_FAILURE() << whyNot;
      return {};
    }
    return listener_->localeEnvironment();
  }
  void TearDown() override {
    listener_.reset();
    ProgramTest::TearDown();
  }

  const Listener& listener() const { return *listener_; }

 private:
  std::unique_ptr<Listener> listener_;
};

// Where `expected` is found in `heard` from `from` on: its text as written, except that "{n}"
// stands for a whole number. The end of the match, or npos.
size_t Match(const std::string& heard, size_t from, std::string_view expected) {
  const size_t hole = expected.find("{n}");
  if (hole == std::string_view::npos) {
    const size_t at = heard.find(expected, from);
    return at == std::string::npos ? at : at + expected.size();
  }
  const std::string_view before = expected.substr(0, hole);
  const std::string_view after = expected.substr(hole + 3);
  for (size_t at = heard.find(before, from); at != std::string::npos;
       at = heard.find(before, at + 1)) {
    size_t end = at + before.size();
    const size_t digits = end;
    while (end < heard.size() && heard[end] >= '0' && heard[end] <= '9') ++end;
    if (end == digits) continue;
    if (heard.compare(end, after.size(), after) == 0) return end + after.size();
  }
  return std::string::npos;
}

// Whether every expected text is heard, each after the one before it.
bool HeardInOrder(const std::string& heard, const std::vector<std::string_view>& expected) {
  size_t at = 0;
  for (const std::string_view words : expected) {
    at = Match(heard, at, words);
    if (at == std::string::npos) return false;
  }
  return true;
}

struct Row {
  std::string_view keys;  // xdotool key names, separated by blanks; "number?" waits for one
  std::vector<std::string_view> heard;
  std::string_view why;
};

// Key echo ("табуляция ", "пробел ", "return ") right before a text says that nothing was
// spoken between the key and it: no value before a field's name, no "Текст не выделен" for
// the field left, no stale field before the report.
const Row kRows[] = {
    {"",
     {"Зерникс рамка", "Скорость (1-100) текст.\n50 выделен."},
     "start-up: the main window and the speed field, its whole value once, after its name"},
    {"F5",
     {"уведомление Предупреждение", "Знаков сколько?"},
     "Generate with no digit count: the prompt is announced though it never takes the focus"},
    {"ctrl+s",
     {"уведомление Предупреждение", "Сгенерированных чисел должно быть в 3 раза больше времени!"},
     "Super RND with the slot still empty: the warning is announced"},
    {"Tab",
     {"табуляция \nКол-во знаков текст."},
     "the focus stayed where it was; nothing is said for the field left"},
    {"q",
     {"тревога zerniks", "'q' is not a valid floating point value.", "OK нажимаемая кнопка"},
     "the error box: its caption, its whole message, its button"},
    {"Return", {"Кол-во знаков текст.\nq."}, "back in the field, its one-character value"},
    {"ctrl+a 3 F5 number? Escape F2",
     {"Прогенерировано {n}."},
     "F2 speaks the latest number without leaving the field"},
    {"KP_Add KP_Add",
     {"Прогенерировано {n}", "Время {n}", "Всего RND {n}"},
     "flat review reads the number display and both counters' values"},
    {"ctrl+h",
     {"Просмотр рамка", "Ноmер нужного числа текст.\n1."},
     "the viewer, in its slot-number field"},
    {"alt+Right", {"Номер 2, число {n}"}, "Next: the new slot number and the number held there"},
    {"Up", {"Номер 3, число {n}"}, "Up in the slot-number field steps as Next does"},
    {"Down", {"Номер 2, число {n}"}, "Down steps back"},
    {"alt+Left", {"Номер 1, число {n}"}, "Back"},
    {"Tab",
     {"табуляция \nСлучайное число только для чтения текст.\n{n} выделен."},
     "the number held, read whole"},
    {"Tab",
     {"табуляция \nСледить за последним числом кнопка-флажок не отмечено."},
     "the follow button tells that it is off when it is focused"},
    {"space", {"пробел \nотмечено"}, "and that it is on once pressed"},
    {"space", {"пробел \nне отмечено"}, "and off again"},
    {"Escape", {"Зерникс рамка", "Кол-во знаков текст.\n3."}, "the viewer closed"},
    {"ctrl+r",
     {"Вопрос на засыпку диалог", "Номер числа текст.\n{n} выделен."},
     "the report question with its whole default answer"},
    {"Return",
     {"return \nОтчет диалог", "~ОТЧЕТ~", "Скорость - 50 Случайников"},
     "the report, with nothing stale before it"},
    {"Escape", {"Зерникс рамка"}, "the report closed"},
    {"F1",
     // Speech-dispatcher says the caption's "..." as "троеточие".
     {"О Програмке моей скажу",
      "диалог Зерникс Версия  2.0 B Автор: команда Зерникса Сделано: для Linux, 2026."},
     "About, heard whole"},
    {"Escape", {"Зерникс рамка"}, "About closed"},
    {"ctrl+t",
     {"Задачи рамка", "Выключать генерирование после каждых текст."},
     "the tasks window, named though its caption is empty"},
    {"Escape", {"Зерникс рамка"}, "the tasks window closed"},
};

TEST_F(ListenerTest, OrcaSpeaksEveryWindowValueWarningAndError) {
  size_t from = 0;  // what was heard before the row's keys
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(row.keys) + ": " + std::string(row.why));
    std::istringstream keys{std::string(row.keys)};
    bool first = true;
    for (std::string key; keys >> key;) {
      if (key == "number?") {
        // Generate draws ten candidates a second and keeps about half.
        ASSERT_TRUE(waitUntil(
            [&] {
              const auto shown = reader().text({title::kMain, "label", "Прогенерировано"});
              return shown && !shown->empty();
            },
            10s))
            << "no number was drawn";
        continue;
      }
      // A typed key goes through Orca and back before the program sees it, while a shortcut
      // acts at once: keys pressed faster than a person presses them would change places.
      if (!first) std::this_thread::sleep_for(150ms);
      first = false;
      desktop().key(key);
    }
    std::string heard;
    const bool spoken = waitUntil(
        [&] {
          heard = listener().heard().substr(from);
          return HeardInOrder(heard, row.heard);
        },
        8s, 50ms);
    EXPECT_TRUE(spoken) << "the listener heard:\n" << heard;
    // Speech that trails the row's words is its own: the next row listens after it.
    std::string before;
    waitUntil(
        [&] {
          const std::string now = listener().heard();
          const bool quiet = now == before;
          before = now;
          return quiet;
        },
        2s, 300ms);
    from = before.size();
  }
}

}  // namespace
}  // namespace e2e
