// What a blind user hears: Orca itself, in Russian, listening to the real program under
// metacity while it is driven from the keyboard only. One table, read top to bottom: the keys
// pressed, and the words the listener must hear after them, in that order.
#include <iostream>
#include <optional>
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
  // xdotool key names, separated by blanks, pressed 150 ms apart; names joined by commas
  // ("7,x,F5") are pressed in one go, 10 ms apart. "number?" waits for a drawn number,
  // "enough?" for more numbers than three times the seconds (what Super RND draws from),
  // "pause" long enough that Orca takes the next key for a press of its own.
  std::string_view keys;
  std::vector<std::string_view> heard;
  std::string_view why;
  std::vector<std::string_view> notHeard = {};  // anywhere in what the row's keys brought
  std::string_view stillShown = {};             // the title of a window the keys must not close
};

// Key echo ("табуляция ", "пробел ", "return ") right before a text says that nothing was
// spoken between the key and it: no value before a field's name, no "Текст не выделен" for
// the field left, no stale field before the report.
const Row kRows[] = {
    {"",
     {"Зерникс рамка", "Скорость (1-100) текст.\n50 выделен."},
     "start-up: the main window and the speed field, its whole value once, after its name"},
    {"7,x,F5",
     {"тревога zerniks", "'7x' is not a valid floating point value."},
     "Generate pressed right after typing: it reads the speed as typed, not the one before",
     {"Знаков сколько?"}},
    {"Return", {"Скорость (1-100) текст.\n7x."}, "back in the speed field"},
    {"ctrl+a 1 0 0 F5",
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
    {"ctrl+a 6 F5 number? Escape F2",
     {"Прогенерировано {n}."},
     "F2 speaks the latest number without leaving the field"},
    {"F5 enough? ctrl+s Escape",
     {"Super RND {n}"},
     "Super RND with enough numbers: its draw is said",
     {"Сгенерированных чисел"}},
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
    {"ctrl+a 3", {"Номер 3, число {n}"}, "a slot number typed is said as a step is"},
    {"ctrl+a 9 9 9",
     {"Номер 999, число 0"},
     "a slot beyond the latest is said as what the viewer shows: an empty slot"},
    {"Tab",
     {"табуляция \nСлучайное число только для чтения текст.\n0 выделен."},
     "the number held, read whole"},
    {"Tab",
     {"табуляция \nСледить за последним числом кнопка-флажок не отмечено."},
     "the follow button tells that it is off when it is focused"},
    {"space", {"пробел \nотмечено"}, "and that it is on once pressed"},
    {"space", {"пробел \nне отмечено"}, "and off again"},
    {"Escape", {"Зерникс рамка", "Кол-во знаков текст.\n6."}, "the viewer closed"},
    {"ctrl+r",
     {"Вопрос на засыпку диалог", "Номер числа текст.\n{n} выделен."},
     "the report question with its whole default answer"},
    {"Return",
     {"return \nОтчет диалог", "~ОТЧЕТ~", "Скорость - 100 Случайников"},
     "the report, with nothing stale before it"},
    {"KP_Enter",
     {"return \n", "~ОТЧЕТ~", "Скорость - 100 Случайников"},
     "Orca's Where Am I reads the report and leaves it open",
     {"Зерникс рамка"},
     title::kReport},
    {"pause Insert+KP_Enter",
     {"Отчет\n"},
     "Orca's title command names the report and leaves it open",
     {"Зерникс рамка"},
     title::kReport},
    {"Escape", {"Зерникс рамка"}, "the report closed"},
    {"F1",
     // Speech-dispatcher says the caption's "..." as "троеточие".
     {"О Програмке моей скажу",
      "диалог Зерникс Версия  2.0 B Автор: команда Зерникса Сделано: для Linux, 2026."},
     "About, heard whole"},
    {"KP_Enter",
     {"return \nЗерникс Версия  2.0 B"},
     "Orca's Where Am I reads About's name and version and leaves it open",
     {"Зерникс рамка"},
     title::kAbout},
    {"pause Insert+KP_Enter",
     {"О Програмке моей скажу...\n"},
     "Orca's title command names About and leaves it open",
     {"Зерникс рамка"},
     title::kAbout},
    {"Escape", {"Зерникс рамка"}, "About closed"},
    {"ctrl+t",
     {"Задачи рамка", "Выключать генерирование после каждых текст."},
     "the tasks window, named though its caption is empty"},
    {"Escape", {"Зерникс рамка"}, "the tasks window closed"},
    {"Tab Up",
     {"табуляция \nСпособ", "По ключу"},
     "the method box, met while the settings panel is shut: Up speaks the method chosen"},
    {"Down", {"По установке"}, "and Down"},
    {"ctrl+o", {"Настройки открыты"}, "Options: the panel is heard to open"},
    {"Up", {"По ключу"}, "Up in the method box, the panel open"},
    {"Down", {"По установке"}, "and Down"},
    {"ctrl+o", {"Настройки закрыты"}, "Options again: the panel is heard to shut"},
    {"Up", {"По ключу"}, "Up in the method box, the panel shut again"},
    {"Down", {"По установке"}, "and Down"},
};

// The counters' numbers as the bus reads them: "Время" and "Всего RND" (their captions bear
// the same names; the counters are the ones labelled by them).
std::optional<long> Counter(const ScreenReader& reader, std::string_view name) {
  for (const AccessibleNode& node : reader.tree(title::kMain)) {
    if (node.name != name || node.labels.empty() || node.text.empty()) continue;
    try {
      return std::stol(node.text);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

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
              const auto shown = reader().text({title::kMain, Role::Label, "Прогенерировано"});
              return shown && !shown->empty();
            },
            10s))
            << "no number was drawn";
        continue;
      }
      if (key == "enough?") {
        // Super RND draws below the number in slot 3 x seconds; two seconds to spare.
        std::optional<long> seconds;
        std::optional<long> numbers;
        EXPECT_TRUE(waitUntil(
            [&] {
              const ScreenReader& bus = reader();
              seconds = Counter(bus, "Время");
              numbers = Counter(bus, "Всего RND");
              return seconds && numbers && *numbers >= 3 * (*seconds + 2);
            },
            60s, 200ms))
            << "too few numbers for Super RND: " << numbers.value_or(-1) << " at "
            << seconds.value_or(-1) << " s";
        continue;
      }
      if (key == "pause") {
        // Orca takes a key pressed again within half a second for a double press.
        std::this_thread::sleep_for(600ms);
        continue;
      }
      // Typed keys pass through Orca before the program sees them: a person's pace.
      if (!first) std::this_thread::sleep_for(150ms);
      first = false;
      if (key.find(',') != std::string::npos) {
        std::vector<std::string> together;
        std::istringstream names(key);
        for (std::string name; std::getline(names, name, ',');) together.push_back(name);
        desktop().keysInARow(together);
      } else {
        desktop().key(key);
      }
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
    const std::string all = before.substr(from);
    std::cout << "[" << row.keys << "] heard:\n" << all << std::flush;
    for (const std::string_view words : row.notHeard)
      EXPECT_EQ(Match(all, 0, words), std::string::npos) << "heard \"" << words << "\" in:\n"
                                                         << all;
    if (!row.stillShown.empty()) {
      EXPECT_TRUE(waitForWindow(row.stillShown, 0ms)) << "the keys closed " << row.stillShown;
    }
    from = before.size();
  }
}

}  // namespace
}  // namespace e2e
