/*
 * Find, replace-next and replace-all over a CodeEditor, and the dialog that drives them. Each
 * button press reads the dialog's fields into a FindOptions value and hands it to one of the free
 * functions, which work through the editor's QScintilla search calls. The outcome then shows in
 * the result label, and focus goes back to the editor.
 */
#include "ide/editor/find_dialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ide/editor/code_editor.h"

namespace kyps::ide {

bool FindNext(CodeEditor& editor, const FindOptions& o)
{
  // An empty search text finds nothing. The search is plain text, not a regular expression,
  // without wrap-around, and starts from the caret in the chosen direction.
  if (o.text.isEmpty()) return false;
  return editor.findFirst(o.text, false, o.matchCase, o.wholeWord, false, o.forward);
}

static bool selectionIsOccurrence(CodeEditor& editor, const FindOptions& o)
{
  // Only a selection equal to the search text counts, with or without case as the options say, so
  // ReplaceNext never overwrites an unrelated selection.
  if (!editor.hasSelectedText()) return false;
  return QString::compare(editor.selectedText(), o.text,
                          o.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

bool ReplaceNext(CodeEditor& editor, const FindOptions& o, const QString& replacement)
{
  if (o.text.isEmpty()) return false;
  if (selectionIsOccurrence(editor, o)) editor.replaceSelectedText(replacement);
  // The next search always runs forward, whatever the options' direction. The caret sits after any
  // replacement, so the new text is not searched again.
  return FindNext(editor, {o.text, o.wholeWord, o.matchCase, true});
}

int ReplaceAll(CodeEditor& editor, const FindOptions& o, const QString& replacement)
{
  if (o.text.isEmpty()) return 0;
  int count = 0;
  editor.beginUndoAction();
  bool found = editor.findFirst(o.text, false, o.matchCase, o.wholeWord, false, true, 0, 0);
  while (found) {
    editor.replace(replacement);
    ++count;
    found = editor.findNext();
  }
  editor.endUndoAction();
  return count;
}

FindDialog::FindDialog(CodeEditor& editor, bool withReplace, QWidget* parent)
    : QDialog(parent), m_editor(editor)
{
  setWindowTitle(withReplace ? QStringLiteral("Αντικατάσταση") : QStringLiteral("Εύρεση"));
  setModal(false);
  auto* form = new QFormLayout;
  m_find = new QLineEdit(this);
  m_find->setAccessibleName(QStringLiteral("Κείμενο προς εύρεση"));
  form->addRow(QStringLiteral("&Εύρεση:"), m_find);
  if (withReplace) {
    m_replace = new QLineEdit(this);
    m_replace->setAccessibleName(QStringLiteral("Κείμενο αντικατάστασης"));
    form->addRow(QStringLiteral("Αντικατάσταση &με:"), m_replace);
  }
  m_wholeWord = new QCheckBox(QStringLiteral("Μόνο ολόκληρες &λέξεις"), this);
  m_matchCase = new QCheckBox(QStringLiteral("Διάκριση &πεζών - κεφαλαίων"), this);
  auto* options = new QVBoxLayout;
  options->addWidget(m_wholeWord);
  options->addWidget(m_matchCase);
  auto* row = new QHBoxLayout;
  row->addLayout(options);
  if (!withReplace) {
    auto* direction = new QGroupBox(QStringLiteral("Κατεύθυνση"), this);
    m_up = new QRadioButton(QStringLiteral("Προς τα &πάνω"), direction);
    auto* down = new QRadioButton(QStringLiteral("Προς τα &κάτω"), direction);
    down->setChecked(true);
    auto* d = new QHBoxLayout(direction);
    d->addWidget(m_up);
    d->addWidget(down);
    row->addWidget(direction);
  }
  m_result = new QLabel(this);

  auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
  QPushButton* next = buttons->addButton(QStringLiteral("Εύρεση &επόμενου"), QDialogButtonBox::ActionRole);
  next->setDefault(true);
  connect(next, &QPushButton::clicked, this, &FindDialog::findNext);
  if (withReplace) {
    connect(buttons->addButton(QStringLiteral("&Αντικατάσταση"), QDialogButtonBox::ActionRole),
            &QPushButton::clicked, this, &FindDialog::replaceNext);
    connect(buttons->addButton(QStringLiteral("Αντικατάσταση ό&λων"), QDialogButtonBox::ActionRole),
            &QPushButton::clicked, this, &FindDialog::replaceAll);
  }
  connect(buttons->addButton(QStringLiteral("Άκυρο"), QDialogButtonBox::RejectRole), &QPushButton::clicked,
          this, &QDialog::reject);

  auto* left = new QVBoxLayout;
  left->addLayout(form);
  left->addLayout(row);
  left->addWidget(m_result);
  left->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addWidget(buttons);
}

FindOptions FindDialog::options() const
{
  // Forward unless an up button exists and is checked; the replace dialog has none, so its options
  // are always forward.
  return {m_find->text(), m_wholeWord->isChecked(), m_matchCase->isChecked(), !(m_up && m_up->isChecked())};
}

void FindDialog::present()
{
  const QString selected = m_editor.selectedText();
  // A selection spanning lines is not copied into the field.
  if (!selected.isEmpty() && !selected.contains(QLatin1Char('\n'))) m_find->setText(selected);
  m_result->clear();
  show();
  raise();
  activateWindow();
  m_find->setFocus();
  m_find->selectAll();
}

void FindDialog::report(bool found)
{
  m_result->setText(found ? QString() : QStringLiteral("Δεν βρέθηκε το «%1».").arg(m_find->text()));
  // Focus goes back to the editor so a found occurrence shows selected; an empty text clears an
  // earlier message.
  m_editor.setFocus();
}

void FindDialog::findNext()
{
  report(FindNext(m_editor, options()));
}

void FindDialog::replaceNext()
{
  report(ReplaceNext(m_editor, options(), m_replace->text()));
}

void FindDialog::replaceAll()
{
  const int count = ReplaceAll(m_editor, options(), m_replace->text());
  // Zero reports the text as not found; one and more than one use the singular and plural
  // messages.
  if (count == 0)
    m_result->setText(QStringLiteral("Δεν βρέθηκε το «%1».").arg(m_find->text()));
  else if (count == 1)
    m_result->setText(QStringLiteral("Έγινε 1 αντικατάσταση."));
  else
    m_result->setText(QStringLiteral("Έγιναν %1 αντικαταστάσεις.").arg(count));
  m_editor.setFocus();
}

}  // namespace kyps::ide
