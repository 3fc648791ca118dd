#pragma once
// What the engine tells a front end (the Qt window, the command-line tool, a
// test). The engine calls these as its state changes; a front end overrides
// what it shows and ignores the rest.
#include "text/codec.h"

namespace kyps {

// An error shown in the program editor: a mark on the line and, when
// underline is set, an underline of length characters from column (1-based).
struct ErrorMark {
  int line = 0;
  int column = 0;
  int length = 0;
  bool underline = false;
};

// The three panels of the status bar.
enum class StatusPanel { Icon = 0, Text = 1, Progress = 2 };

// Where a balloon hint points.
enum class BalloonPlace { Console, Variables };

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // Message pane: a whole HTML page (Windows-1253) replaces the previous one.
  virtual void messagePageWritten(const Text& /*html*/) {}
  // The help-topic strip: a caption such as «Βοήθεια για την εντολή "ΑΝ"» and
  // the topic's page; an empty caption hides the strip.
  virtual void helpTopicOffered(const Text& /*caption*/, const Text& /*page*/) {}
  // The message page, rather than the console, should be in view.
  virtual void messagesPageWanted() {}

  // Program editor.
  virtual void errorMarked(const ErrorMark& /*mark*/) {}
  virtual void errorMarksCleared() {}
  virtual void editorLineReplaced(int /*index*/, const Text& /*text*/) {}  // 0-based
  virtual void activeLineChanged(int /*line*/) {}                         // 1-based, 0: none
  virtual void editorFocusWanted() {}

  // Status bar: icon number (0: none) and text; progress 0..100, hidden when !visible.
  virtual void statusIconChanged(int /*icon*/) {}
  virtual void statusTextChanged(const Text& /*text*/) {}
  virtual void progressChanged(int /*percent*/, bool /*visible*/) {}

  // Run: the engine owns no timer; it asks for one and the front end calls the tick.
  virtual void timerWanted(bool /*on*/, int /*intervalMs*/) {}
  // The run state changed: the commands offered (Session::commands), whether
  // a run is active (the editors are read-only while it is).
  virtual void runStateChanged() {}
  // A tick ended: the watch expressions may be evaluated again and the array
  // viewers refreshed, as their options say.
  virtual void tickEnded() {}
  virtual void breakpointsChanged() {}

  // Console (Session::console): its text changed; its page should be in view;
  // ΔΙΑΒΑΣΕ began (true) or ended (false) waiting for typed input.
  virtual void consoleChanged() {}
  virtual void consolePageWanted() {}
  virtual void inputAwaited(bool /*waiting*/) {}
  // A balloon hint for 4000 ms; its text has lines separated by "\n".
  virtual void balloonShown(BalloonPlace /*place*/, const Text& /*title*/, const Text& /*text*/, int /*icon*/) {}
  // Select length characters of the data text from position (1-based).
  virtual void dataSelected(int /*position*/, int /*length*/) {}

  // Variables table (Session::symtable2): rows were added, removed or changed;
  // the cells of rows first..last, columns firstColumn..lastColumn, are to
  // be selected and scrolled into view ("Κατάδειξη αλλαγών").
  virtual void variablesChanged() {}
  virtual void variablesSelected(int /*firstRow*/, int /*lastRow*/, int /*firstColumn*/, int /*lastColumn*/) {}

  // One line of the evaluator's diagnostic trace (kept on a hidden page).
  virtual void traceLine(const Text& /*line*/) {}
};

}  // namespace kyps
