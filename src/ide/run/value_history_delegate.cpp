#include "ide/run/value_history_delegate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>

#include "ide/run/variables_model.h"

namespace kyps::ide {
namespace {

// The variable the editor was opened for: during a run its row may have
// gone, and another taken its place, before the value is confirmed.
constexpr const char* kEditedName = "editedName";

QString nameOf(const QModelIndex& index) { return index.siblingAtColumn(VariablesModel::kName).data().toString(); }

// The first line of a list that holds only the newest values: it cannot be
// picked.
void addCutNotice(QComboBox* combo)
{
  combo->addItem(QStringLiteral("… (οι παλαιότερες τιμές δεν κρατήθηκαν)"));
  if (auto* items = qobject_cast<QStandardItemModel*>(combo->model())) items->item(0)->setEnabled(false);
}

}  // namespace

QWidget* ValueHistoryDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QStringLiteral("ValueEditor"));
  combo->setEditable(true);
  // The typed text is the value: no completion from the history, and the
  // list is the history alone.
  combo->setCompleter(nullptr);
  combo->setInsertPolicy(QComboBox::NoInsert);
  // A value picked from the list is taken at once, like one typed and
  // confirmed with Enter.
  connect(combo, &QComboBox::activated, this, &ValueHistoryDelegate::commitAndClose);
  return combo;
}

void ValueHistoryDelegate::commitAndClose()
{
  auto* editor = qobject_cast<QWidget*>(sender());
  if (!editor) return;
  emit commitData(editor);
  emit closeEditor(editor);
}

void ValueHistoryDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
  auto* combo = static_cast<QComboBox*>(editor);
  combo->setProperty(kEditedName, nameOf(index));
  combo->clear();
  if (index.data(VariablesModel::kHistoryCutRole).toBool()) addCutNotice(combo);
  combo->addItems(index.data(VariablesModel::kHistoryEntriesRole).toStringList());
  combo->setCurrentIndex(-1);
  combo->setEditText(index.data(Qt::EditRole).toString());
  combo->lineEdit()->selectAll();
}

void ValueHistoryDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
  if (editor->property(kEditedName).toString() != nameOf(index)) return;
  model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
}

}  // namespace kyps::ide
