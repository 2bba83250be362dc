#include "ui/refresh_tick.h"

#include "engine/method_selection.h"
#include "ui/unit1_main_window.h"
#include "ui/unit3_history_viewer.h"

namespace ui {

// The 1 ms timers (this refresh, the time follower, the slides and the viewer's follower) run
// again 16 ms later only while a run changed what one of them reads: the method box, the
// viewer's entry field, a window's width. The counters and the viewer's other fields are only
// shown, and the generator state they write (ViewerNumber, DrawBound, OptionsOpen) is read by
// no 1 ms timer: the handlers that read it run on events, each with a pass of its own.
void RefreshTick(engine::EngineContext& context, TForm1& main, TForm3& viewer) {
  engine::GeneratorState& state = context.state;
  engine::CheckTimeFollower(context);
  state.ViewerNumber = viewer.EntryNumber();
  main.ShowCounters(state.ElapsedSeconds, state.LatestSlot);
  viewer.ShowSlot(state.History[state.ViewerNumber], state.LatestSlot);
}

}  // namespace ui
