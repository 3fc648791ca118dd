#pragma once
// Runs programs as the window does, with the watch table computed at the end
// of every tick in the automatic mode.
#include "inspect/watch_table.h"
#include "support/run_fixture.h"

namespace kyps::test {

class WatchingFrontEnd : public RecordingFrontEnd {
 public:
  void tickEnded() override
  {
    RecordingFrontEnd::tickEnded();
    if (onTick) onTick();
  }
  std::function<void()> onTick;
};

class InspectFixture : public RunFixture {
 protected:
  InspectFixture() { s.ui = &watching; }
  WatchingFrontEnd watching;
};

}  // namespace kyps::test
