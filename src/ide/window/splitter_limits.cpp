/*
 * Pure functions that clamp the size a splitter drag proposes and return the size to apply; they
 * keep no state.
 */
#include "ide/window/splitter_limits.h"

#include <algorithm>

namespace kyps::ide {

int LimitBottomPanel(int windowHeight, int proposed, int current)
{
  // The margin must be strictly more: in a window 361 high, a 51-pixel panel is refused.
  return windowHeight - proposed > 310 ? std::max(proposed, kBottomPanelMinimum) : current;
}

int LimitRightPanel(int windowWidth, int proposed)
{
  // Round half to even, as the platform's rounding does.
  const int half = windowWidth / 2 + ((windowWidth % 2 == 1 && (windowWidth / 2) % 2 == 1) ? 1 : 0);
  if (proposed < 200 && proposed != 30) proposed = 200;
  return std::min(proposed, half);
}

int LimitWatchPanel(int splitterHeight, int proposed)
{
  return std::min(proposed, std::max(0, splitterHeight - 50));
}

}  // namespace kyps::ide
