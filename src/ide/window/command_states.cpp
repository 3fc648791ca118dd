/*
 * Sets the enabled state of groups of actions in a Commands set, each group from one condition: a
 * blank program, a selection in a given editor, the data text, or the clipboard contents. The
 * functions only write enabled states and keep nothing, so callers must call them again whenever
 * their condition changes.
 */
#include "ide/window/command_states.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

#include "ide/window/commands.h"

namespace kyps::ide {

void ApplyProgramTextState(const Commands& c, bool notBlank)
{
  // Goes through SetEnabledIfWired, so unwired commands such as printing stay disabled even while
  // the program text exists.
  for (QAction* a : {c.save, c.saveAs, c.run, c.check, c.step, c.runNoBreaks, c.flowchart, c.printNow,
                     c.printMenu->menuAction(), c.exportWeb, c.codeSelectAll, c.find, c.replace,
                     c.breakpointsMenu->menuAction()})
    SetEnabledIfWired(a, notBlank);
}

void ApplyProgramTextChange(const Commands& c, bool notBlank)
{
  ApplyProgramTextState(c, notBlank);
  c.newProgram->setEnabled(true);
}

void ApplyProgramSelection(const Commands& c, bool hasSelection)
{
  for (QAction* a : {c.copy, c.cut, c.codeCopy, c.codeCut}) a->setEnabled(hasSelection);
}

void ApplyDataSelection(const Commands& c, bool hasSelection)
{
  for (QAction* a : {c.copy, c.cut, c.dataCopy, c.dataCut}) a->setEnabled(hasSelection);
}

void ApplyConsoleSelection(const Commands& c, bool hasSelection)
{
  for (QAction* a : {c.consoleCopy, c.copy}) a->setEnabled(hasSelection);
}

void ApplyDataText(const Commands& c, bool notBlank)
{
  c.saveData->setEnabled(notBlank);
  c.dataSelectAll->setEnabled(notBlank);
}

void ApplyClipboard(const Commands& c)
{
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  // Null mime data, non-text data and empty text all count as nothing to paste.
  const bool text = data && data->hasText() && !data->text().isEmpty();
  for (QAction* a : {c.paste, c.codePaste, c.dataPaste}) a->setEnabled(text);
}

}  // namespace kyps::ide
