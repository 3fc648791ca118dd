#pragma once
// All state of one open program: the editor text as the engine sees it, the
// prepared copy, the checker's and interpreter's tables and the run flags. The
// subsystems are operations over a Session; the front end owns one.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "front_end.h"
#include "tables/module_table.h"
#include "tables/structure_tables.h"
#include "tables/parse_result.h"
#include "tables/quick_index.h"
#include "tables/symbol_table.h"
#include "tables/variable_store.h"
#include "text/codec.h"

namespace kyps {

class ParseCache;  // the evaluator's recorded parses (expr/parse_cache.h)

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
};

struct RunFlags {
  bool ExecActive = false;
  bool StepMode = false;
  bool Paused = false;
  bool IgnoreBreakpoints = false;
  bool FastSubprograms = false;
  bool WatchEvaluation = false;
  bool CheckPassed = false;
  int CurrentRow = 0;
  int CurrentLine = 0;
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

  ParseResult parseResult;  // of the last ParseExpr
  std::shared_ptr<ParseCache> parseCache;  // made by the first ParseExpr

  ErrorState error;
  ParseSettings parse;
  RunFlags run;
  Text helpTopic;  // page of the offered help topic, empty when none
  int progress = 0;  // the check's progress indicator, 0..100

  // Installed by the interpreter: stops a run (the reporter calls it on an error).
  std::function<void()> stopRun;
  // Installed by the interpreter: the evaluator hands a user function's call
  // over to it during a run (the exact call text, from the name to its closing
  // parenthesis); the statement is evaluated again once the function returns.
  std::function<void(const Text& callText)> EvaluateCustomFunction;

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

// Moves the progress indicator and repaints it at once (the check runs without
// returning to the event loop); visible is false when it goes back to rest.
void SetProgress(Session& s, int percent, bool visible = true);

}  // namespace kyps
