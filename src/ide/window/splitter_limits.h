#pragma once
// The limits of the three splitters of the main window, in pixels.

namespace kyps::ide {

// HorSplitter: a new height of the bottom panel is accepted only if the window
// keeps more than 310 pixels above it; otherwise the current height stays.
int LimitBottomPanel(int windowHeight, int proposed, int current);
constexpr int kBottomPanelMinimum = 51;

// VerSplitter: the right panel is at least 200 wide (30 is accepted: the panel
// folded to its tabs) and at most half the window, the half rounded to even:
// (1000, 150) -> 200, (1000, 30) -> 30, (1001, 900) -> 500.
int LimitRightPanel(int windowWidth, int proposed);

// SmallSplitter: the watch panel leaves at least 50 pixels of the pager above it.
int LimitWatchPanel(int splitterHeight, int proposed);

}  // namespace kyps::ide
