#pragma once
// The editor of a value cell: a drop-down listing the values the row has
// held (the model's history entries), in which a new value can be typed.
#include <QStyledItemDelegate>

namespace kyps::ide {

class ValueHistoryDelegate : public QStyledItemDelegate {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(ValueHistoryDelegate)

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 private:
  void commitAndClose();
};

}  // namespace kyps::ide
