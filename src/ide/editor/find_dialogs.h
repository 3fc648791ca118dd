#pragma once
// The find and replace dialogs of the program editor: small, non-modal, and
// acting on the editor through the window.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kyps::ide {

class CodeEditor;

struct FindOptions {
  QString text;
  bool wholeWord = false;
  bool matchCase = false;
  bool forward = true;
};

// Selects the next occurrence from the caret; false when there is none.
bool FindNext(CodeEditor& editor, const FindOptions& options);
// Replaces the selection when it is an occurrence, then selects the next one.
bool ReplaceNext(CodeEditor& editor, const FindOptions& options, const QString& replacement);
// Replaces every occurrence as one undo step; returns how many.
int ReplaceAll(CodeEditor& editor, const FindOptions& options, const QString& replacement);

class FindDialog : public QDialog {
  Q_OBJECT

 public:
  FindDialog(CodeEditor& editor, bool withReplace, QWidget* parent);

  // Opens with the editor's selection (one line of it) as the text to find.
  void present();

  QLineEdit* findField() const { return m_find; }
  QLineEdit* replaceField() const { return m_replace; }
  QLabel* resultLabel() const { return m_result; }
  FindOptions options() const;

 private:
  void findNext();
  void replaceNext();
  void replaceAll();
  void report(bool found);

  CodeEditor& m_editor;
  QLineEdit* m_find;
  QLineEdit* m_replace = nullptr;
  QCheckBox* m_wholeWord;
  QCheckBox* m_matchCase;
  QRadioButton* m_up = nullptr;
  QLabel* m_result;
};

}  // namespace kyps::ide
