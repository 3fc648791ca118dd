#pragma once
// All state of one open program: the editor text as the engine sees it, the
// prepared copy, the checker's and interpreter's tables and the run flags. The
// subsystems are operations over a Session; the front end owns one.
#include <functional>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "front_end.h"
#include "tables/call_frames.h"
#include "tables/console.h"
#include "tables/module_table.h"
#include "tables/structure_tables.h"
#include "tables/parse_result.h"
#include "tables/quick_index.h"
#include "tables/symbol_table.h"
#include "tables/trace.h"
#include "tables/variable_store.h"
#include "text/codec.h"

namespace kyps {

class ParseCache;  // the evaluator's recorded parses (expr/parse_cache.h)
struct ExecState;  // the interpreter's own view of the tables (interp/exec_state.h)

using Lines = std::vector<Text>;

// The single error reporter's state.
struct ErrorState {
  bool errorFree = true;
  Text message, detail, hint;  // of the last reported error
  bool marksCleared = true;    // false while the editor shows error marks
};

// Settings of the expression evaluation under way (read by the reporter).
struct ParseSettings {
  int offset = 0;  // characters before the expression in its line; -1: not in the editor
  bool arrayIndex = false;
  bool constantsOnly = false;
  // The text under evaluation; set by ParseExpr for the length of the call only.
  std::string_view expression;
  // Set around a lookup of an assignment's target, which may have no value yet.
  bool noUninitialisedCheck = false;
  int currentLine = 0;  // 1-based source line under check or execution
  int traceFilter = -1; // diagnostic trace: -1 off, 0 every line, n line n only
  // Integer and truth-value expressions of a run are computed natively
  // (quick_evaluation); off, every evaluation runs the semantic actions.
  bool quickEvaluation = true;
};

struct RunFlags {
  bool ExecActive = false;
  bool StepMode = false;
  bool Paused = false;
  bool IgnoreBreakpoints = false;
  bool FastSubprograms = false;  // "Γρήγορη εκτέλεση υποπρογραμμάτων"
  bool WatchEvaluation = false;
  bool CheckPassed = false;
  bool Completed = false;  // the last run reached its end (not stopped by the user or an error)
  int CurrentRow = 0;
  int CurrentLine = 0;
  int LastBreakLine = -1;  // the line the run last stopped at for a breakpoint
  int Speed = 5;           // the speed track bar, 1..5
  bool TimerOn = false;    // the execution timer the front end runs for the engine
  int TimerInterval = 1;   // its interval in ms
  bool DataOption = false; // "Άντληση δεδομένων": ΔΙΑΒΑΣΕ reads the data text
};

// Which run commands the tool bar and the menu offer (each both as a button
// and as a menu item).
struct RunCommands {
  bool check = true;
  bool run = true;
  bool pause = false;
  bool runIgnoringBreakpoints = true;
  bool stop = false;
  bool flowchart = true;
  bool review = false;  // "Ανασκόπηση εκτέλεσης", enabled once a run has started
};

// The options of the variables table's pop-up menu.
struct StoreOptions {
  bool showTypes = true;    // "Εμφάνιση τύπων"
  bool showChanges = true;  // "Κατάδειξη αλλαγών"
};

struct Session {
  FrontEnd* ui = &silentFrontEnd();

  Lines code;   // the program editor's lines, without line ends
  Lines code2;  // the prepared copy, one line per editor line

  StructureTable1 StrucTable1;  // one row per line of code2
  StructureTable2 StrucTable2;  // one row per statement element
  MainRows mainRows;            // the main program's rows in StrucTable2
  ModuleTable Modules;          // the procedures and functions, in program order
  Tmodule moduleDetails;        // the module that ModuleDetails found last

  SymbolTable SymTable1;
  int arrayCounter = 0;  // arrays expanded into SymTable1 so far: the ordinal of the next one's elements
  Text currentModule;    // the module being checked or executed

  VariableStore symtable2;     // the run-time variables
  TQuickSymBranch quickIndex;  // its index, one entry per active module activation
  int currentActivation = 0;   // 1-based position in quickIndex of the running activation
  StoreOptions storeOptions;

  CallStack calls;         // the activations of the run
  TraceLog trace;          // of the last run, for the execution review
  // The program text and symbol table of the last run: the review shows the
  // trace against them, whatever the editor holds since.
  Lines tracedCode;
  SymbolTable tracedSymbols;
  ConsoleState console;    // the console page
  Text dataText;           // the data editor's text
  std::set<int> breakpoints;  // 0-based editor lines
  RunCommands commands;
  std::shared_ptr<ExecState> exec;  // made by the run's start

  ParseResult parseResult;  // of the last ParseExpr
  std::shared_ptr<ParseCache> parseCache;  // made by the first ParseExpr

  ErrorState error;
  ParseSettings parse;
  RunFlags run;
  Text helpTopic;  // page of the offered help topic, empty when none
  int progress = 0;  // the check's progress indicator, 0..100
  Text statusText;     // status panel 1, as SetStatus left it
  int statusIcon = 0;  // status panel 0

  // Installed by the interpreter: stops a run (the reporter calls it on an error).
  std::function<void()> stopRun;
  // Installed by the interpreter: the evaluator hands a user function's call
  // over to it during a run (the exact call text, from the name to its closing
  // parenthesis); the statement is evaluated again once the function returns.
  // With what the evaluator knows of the arguments already, when it does.
  std::function<void(const Text& callText, const KnownArguments* known)> EvaluateCustomFunction;

  static FrontEnd& silentFrontEnd()
  {
    static FrontEnd none;
    return none;
  }
};

// The editor text split into lines at CR LF, LF or CR: "a\r\nb\r\n" -> a, b and an
// empty last line, as an editor shows it.
Lines SplitLines(std::string_view text);
// The lines joined with CR LF, as program files store them.
Text JoinLines(const Lines& lines);

// Writes one editor line and tells the front end, as the editor's own line
// replacement would.
void ReplaceEditorLine(Session& s, int index, Text text);

// The status bar's icon (0: none) and text.
void SetStatus(Session& s, const Text& text, int icon);

// Moves the progress indicator and repaints it at once (the check runs without
// returning to the event loop); visible is false when it goes back to rest.
void SetProgress(Session& s, int percent, bool visible = true);

}  // namespace kyps
