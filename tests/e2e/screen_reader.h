// This type reads and drives one running program through the accessibility bus, as a screen
// reader does, with the client screen_reader.py (python3-gi with AT-SPI's bindings). It does
// not know any window of the program.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "child_process.h"

namespace e2e {

// A role on the bus, by its value in AT-SPI's enumeration (AtspiRole, atspi-constants.h). The
// values are AT-SPI's interface and stay; the words for them and even the enumeration's names
// change (at-spi2-core 2.56 says "button" and ATSPI_ROLE_BUTTON where 2.46 said "push button"
// and ATSPI_ROLE_PUSH_BUTTON).
enum class Role : int {
  Alert = 2,
  CheckBox = 7,
  ComboBox = 11,
  Dialog = 16,
  Filler = 20,
  Frame = 23,
  Image = 27,
  Label = 29,
  List = 31,
  ListItem = 32,
  Panel = 39,
  PushButton = 43,
  Separator = 50,
  StatusBar = 54,
  Text = 61,
  Notification = 101,
};

// So that a failed check reads "push button" whatever AT-SPI calls it; a role the tests do not
// name reads as its number.
std::ostream& operator<<(std::ostream& out, Role role);

// One node of a window's accessible tree.
struct AccessibleNode {
  int depth = 0;  // 0 for a top-level window
  std::string window;
  Role role{};
  std::string name;
  bool showing = false;
  std::string text;
  std::vector<std::string> labels;  // names of the labels it is labelled by
};

// So that a failed check reads "push button \"Generate\" text \"Generate\"".
std::ostream& operator<<(std::ostream& out, const AccessibleNode& node);

// Which control: its window's name, its role and its name.
struct ControlPath {
  std::string_view window;
  Role role;
  std::string_view name;
};

class ScreenReader {
 public:
  ScreenReader(Environment env, pid_t pid) : env_(std::move(env)), pid_(pid) {}

  // Every window of the program that Qt has made, and everything in it, in tree order; or
  // only the windows of that name, which is quicker.
  std::vector<AccessibleNode> tree() const;
  std::vector<AccessibleNode> tree(std::string_view window) const;
  // The control's text, or nothing when it is not there.
  std::optional<std::string> text(ControlPath control) const;
  // Presses the button; how long the press took to return, or nothing if it failed.
  std::optional<std::chrono::milliseconds> press(ControlPath control) const;
  bool setText(ControlPath control, std::string_view text) const;
  // Sets the text, or inserts it at the start, as a reader's editing commands do; how long
  // the call took to return, or nothing if it failed.
  enum class Edit { Set, InsertAtStart };
  std::optional<std::chrono::milliseconds> edit(ControlPath control, Edit how,
                                                std::string_view text) const;
  // Selects a row of the list inside a combo box.
  bool selectRow(ControlPath control, int row) const;

 private:
  CommandResult run(const std::vector<std::string>& args) const;
  static std::vector<AccessibleNode> parsedTree(const CommandResult& result);

  Environment env_;
  pid_t pid_;
};

}  // namespace e2e
