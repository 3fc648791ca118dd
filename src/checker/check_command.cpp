#include "check_command.h"

#include "blocks/block_checks.h"
#include "core/preparation.h"
#include "report/pages.h"
#include "report/reporter.h"
#include "symbols/symbol_table.h"
#include "syntax/program_size.h"
#include "tables/structure_tables.h"
#include "types/type_check.h"

namespace kyps {
namespace {

void showBusy(Session& s)
{
  SetProgress(s, 0);
  s.ui->messagesPageWanted();
  DisplayChecking(s);
  SetStatus(s, CP("Επεξεργασία..."), 86);
}

// The result is in view whatever happened to the pages during the check.
void showIdle(Session& s)
{
  s.ui->messagesPageWanted();
  SetProgress(s, 0, false);
  SetStatus(s, {}, 0);
  s.ui->editorFocusWanted();
}

void resetRunState(Session& s)
{
  s.run.WatchEvaluation = false;
  s.run.ExecActive = false;
  s.error.marksCleared = true;
  s.ui->errorMarksCleared();
}

}  // namespace

void RunCheckStages(Session& s)
{
  CheckProgramSize(s);
  CreateStructureTable1(s);
  CreateStructureTable2(s);
  s.SymTable1.clear();
  s.symtable2.clear();
  s.ui->variablesChanged();
  s.Modules.clear();  // built anew after the symbol table; constants must not find the last check's
  CreateSymbolTable(s);
  CreateModuleDetailsStructure(s);
  CheckForMissingMajorStatements(s);
  CheckForUnproperClosings(s, s.mainRows.MainBeginRow, s.mainRows.MainEndRow);
  SetProgress(s, 40);
  CheckForUnProperClosingsInSubs(s);
  CheckForUnproperStructure(s);
  SetProgress(s, 50);
  CheckForMissingListElements(s);
  SetProgress(s, 60);
  CheckForDuplicateIdentifiers(s);
  SetProgress(s, 70);
  SetProgress(s, 80);
  CheckForIncompatibilities(s);
  SetProgress(s, 90);
  CreateStructBounds(s);
  SetProgress(s, 100);
}

namespace {

// The stages, in order; each one after the first error is skipped.
void runStages(Session& s)
{
  IndentCode(s);
  resetRunState(s);
  ClearError(s);
  TransferToCode2(s);
  if (NoError(s)) RunCheckStages(s);
  if (NoError(s)) DisplayCorrect(s);
}

}  // namespace

bool Elegxos_Action(Session& s)
{
  s.run.CheckPassed = false;
  showBusy(s);
  const bool passed = RunCommand(s, [&] { runStages(s); });
  showIdle(s);
  return passed;
}

}  // namespace kyps
