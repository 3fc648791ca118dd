/*
 * Declares the FrontEnd implementation that the engine talks to while the IDE's main window is
 * open. It holds only a reference to that window, and each override's body is a single forwarding
 * call.
 */
#pragma once
// What the engine tells the main window, turned into the window's own calls.
#include "core/front_end.h"

namespace kyps::ide {

class MainWindow;

// Every override is public and forwards one notification; none adds behaviour of its own.
class WindowFrontEnd : public FrontEnd {
 public:
  // The window is held by reference, not owned, so it must outlive this object and every engine
  // call made through it.
  explicit WindowFrontEnd(MainWindow& window) : m_window(window) {}

  void messagePageWritten(const Text& html) override;
  void helpTopicOffered(const Text& caption, const Text& page) override;
  void messagesPageWanted() override;
  void errorMarked(const ErrorMark& mark) override;
  void errorMarksCleared() override;
  void editorLineReplaced(int index, const Text& text) override;
  void activeLineChanged(int line) override;
  void editorFocusWanted() override;
  void statusIconChanged(int icon) override;
  void statusTextChanged(const Text& text) override;
  void progressChanged(int percent, bool visible) override;
  void timerWanted(bool on, int intervalMs) override;
  void runStateChanged() override;
  void breakpointsChanged() override;
  void consolePageWanted() override;
  void consoleChanged() override;
  void inputAwaited(bool waiting) override;
  void balloonShown(BalloonPlace place, const Text& title, const Text& text, int icon) override;
  void dataSelected(int position, int length) override;
  void variablesChanged() override;
  void variablesSelected(int firstRow, int lastRow, int firstColumn, int lastColumn) override;
  void traceLine(const Text& line) override;

 private:
  // This is the only member, and it is bound for life at construction.
  MainWindow& m_window;
};

}  // namespace kyps::ide
