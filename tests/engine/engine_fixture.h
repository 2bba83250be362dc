#pragma once
// EngineFixture is a fresh engine as the program has it at start-up: the state, the source
// seeded with 1 and a main window at its start values, with "." as the decimal separator.

#include <gtest/gtest.h>

#include <string_view>

#include "engine/engine_context.h"
#include "engine/method_selection.h"
#include "fake_main_window.h"

namespace engine::testing {

class EngineFixture : public ::testing::Test {
 protected:
  GeneratorState state;
  DrawSource source = DrawSource::SeededWith(1);
  FakeMainWindow window;
  EngineContext context{state, source, window, "."};

  // The user typing into the digits-or-key field: each keystroke runs the validation.
  void type(std::string_view text) {
    for (std::size_t length = 1; length <= text.size(); ++length) {
      window.digitsText = text.substr(0, length);
      ValidateDigits(context);
    }
  }

  void chooseMethod(std::string_view method) {
    window.methodText = method;
    ChangeMethod(context);
  }
};

}  // namespace engine::testing
