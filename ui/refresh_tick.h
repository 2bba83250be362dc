#pragma once
// The refresh tick, run by the main window's Timer2 from start-up to exit: it stops the time
// follower while the method box shows a method that does not follow time, and keeps the
// counters "Время" and "Всего RND" and the history viewer's fields current, whether the viewer
// is shown or not. It writes no control itself: each window shows its part through an
// operation of its own.

#include "engine/engine_context.h"

class TForm1;
class TForm3;

namespace ui {

// Timer2's interval: as often as the platform's timer service delivers.
inline constexpr int kRefreshTickMs = 1;

// Throws the conversion error, after stopping the follower and before showing anything, when
// the viewer's slot-number field holds no number.
void RefreshTick(engine::EngineContext& context, TForm1& main, TForm3& viewer);

}  // namespace ui
