#pragma once
// Dialogs that answer from a script and remember what they were asked.
#include <QStringList>

#include "ide/files/dialogs.h"

namespace kyps::ide::test {

class ScriptedDialogs : public Dialogs {
 public:
  struct Call {
    QString kind;  // "question", "yesno", "message", "open", "save"
    QString title;
    QString text;  // the message, or the file dialog's suggested name
  };

  Answer askYesNoCancel(const QString& title, const QString& text) override
  {
    calls.append({QStringLiteral("question"), title, text});
    if (!answers.isEmpty()) return answers.takeFirst();
    noteUnexpected();
    return alwaysNo ? Answer::No : Answer::Cancel;
  }
  bool askYesNo(const QString& title, const QString& text, MessageIcon) override
  {
    calls.append({QStringLiteral("yesno"), title, text});
    if (!yesNo.isEmpty()) return yesNo.takeFirst();
    noteUnexpected();
    return false;
  }
  void showMessage(const QString& title, const QString& text, MessageIcon) override
  {
    calls.append({QStringLiteral("message"), title, text});
  }
  QString openFileName(const FileDialogKind& kind, const QString& suggestion) override
  {
    calls.append({QStringLiteral("open"), kind.title, suggestion});
    return nextFile();
  }
  QString saveFileName(const FileDialogKind& kind, const QString& suggestion) override
  {
    calls.append({QStringLiteral("save"), kind.title, suggestion});
    return nextFile();
  }

  std::optional<int> askRealDecimals(int current) override
  {
    calls.append({QStringLiteral("decimals"), QString(), QString::number(current)});
    if (!decimals.isEmpty()) return decimals.takeFirst();
    noteUnexpected();
    return std::nullopt;
  }

  // The calls of one kind, as "title|text".
  QStringList asked(const QString& kind) const
  {
    QStringList out;
    for (const Call& c : calls)
      if (c.kind == kind) out << c.title + QLatin1Char('|') + c.text;
    return out;
  }

  QList<Answer> answers;
  QList<bool> yesNo;
  QList<std::optional<int>> decimals;  // an empty answer cancels the window
  QStringList fileNames;  // an empty name cancels the dialog
  QList<Call> calls;
  int unexpectedCalls = 0;
  bool alwaysNo = false;  // answer No to every question instead of counting it

 private:
  void noteUnexpected()
  {
    if (!alwaysNo) ++unexpectedCalls;
  }
  QString nextFile()
  {
    if (!fileNames.isEmpty()) return fileNames.takeFirst();
    noteUnexpected();
    return {};
  }
};

}  // namespace kyps::ide::test
