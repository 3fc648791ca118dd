/*
 * Records each call the engine makes on its FrontEnd in public fields, so a test can run a command
 * and then read what was shown. Callbacks that report events append to a list (pages, marks,
 * replaced lines, progress, trace, active lines, balloons), while those that report a single
 * current state overwrite a field (help caption and page, timer, status, data selection, input
 * wait). errorMarksCleared empties marks, so marks holds only those made since the last clearing.
 * Nothing here resets between commands; a test clears fields itself or makes a new front end.
 */
#pragma once
// A front end that remembers what the engine told it.
#include <string>
#include <vector>

#include "core/front_end.h"

namespace kyps::test {

class RecordingFrontEnd : public FrontEnd {
 public:
  void messagePageWritten(const Text& html) override { pages.push_back(html); }
  void helpTopicOffered(const Text& caption, const Text& page) override
  {
    helpCaption = caption;
    helpPage = page;
  }
  void errorMarked(const ErrorMark& mark) override { marks.push_back(mark); }
  void errorMarksCleared() override { marks.clear(); }
  void editorLineReplaced(int index, const Text& text) override
  {
    replacedLines.emplace_back(index, text);
  }
  void progressChanged(int percent, bool) override { progress.push_back(percent); }
  // Switching the timer off stores -1, so timer holds the wanted interval only while ticks are on.
  void timerWanted(bool on, int interval) override { timer = on ? interval : -1; }
  void traceLine(const Text& line) override { trace.push_back(line); }
  void activeLineChanged(int line) override { activeLines.push_back(line); }
  void statusTextChanged(const Text& text) override { status = text; }
  void balloonShown(BalloonPlace place, const Text& title, const Text& text, int icon) override
  {
    balloons.push_back({place, title, text, icon});
  }
  void dataSelected(int position, int length) override { dataSelection = {position, length}; }
  void inputAwaited(bool waiting) override { awaitingInput = waiting; }
  void tickEnded() override { ++ticksEnded; }

  // When no page was written, the empty member is returned, so a caller gets a reference to
  // compare without checking pages first.
  const Text& lastPage() const { return pages.empty() ? empty : pages.back(); }

  struct Balloon {
    BalloonPlace place;
    Text title, text;
    int icon;
  };

  std::vector<Text> pages;
  Text helpCaption, helpPage;
  std::vector<ErrorMark> marks;
  std::vector<std::pair<int, Text>> replacedLines;
  std::vector<int> progress;
  int timer = -1;  // the interval the engine wants ticks at, -1 for none
  std::vector<Text> trace;
  std::vector<int> activeLines;
  Text status;
  std::vector<Balloon> balloons;
  std::pair<int, int> dataSelection{0, 0};
  bool awaitingInput = false;
  int ticksEnded = 0;

 private:
  Text empty;
};

}  // namespace kyps::test
