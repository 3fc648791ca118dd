#pragma once
// The console page as the engine keeps it: the text that output statements
// wrote and confirmed input stands in, and the state of ΔΙΑΒΑΣΕ. The front
// end shows this text; while input is awaited the user types after
// OutputColumn on the last line, and the engine takes the typed text when
// it is confirmed.
#include <set>

#include "../text/codec.h"

namespace kyps {

struct ConsoleState {
  // A run that writes without end keeps only its latest lines: once the text
  // passes a limit by a quarter, its oldest lines go; the text keeps counting
  // its positions from the first line kept.
  static constexpr int kMaxLines = 20000;
  static constexpr size_t kMaxBytes = size_t{4} << 20;

  Text text;                // lines separated by "\n"; ends with "\n" after a line is ended
  size_t droppedBytes = 0;  // bytes let go from the front since the console was cleared
  int OutputLine = 0;       // 0-based line of `text` where output continues and input is typed
  int OutputColumn = 0;     // column on OutputLine where the next input starts
  bool WaitingForInput = false;
  int DataReadPosition = 1;  // 1-based position in the data text of the next value
  int RealDecimals = 2;      // decimals of real numbers written, 0..15
  bool SeparateItems = true; // "Διαχωρισμός παραμέτρων στις ΓΡΑΨΕ": a blank after every item
  std::set<int> inputMarkers;  // 0-based lines on which input was given (marker 0)
  // The status bar as it was when the wait began.
  Text savedStatusText;
  int savedStatusIcon = 0;
};

}  // namespace kyps
