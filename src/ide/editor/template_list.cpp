/*
 * Builds one of the two template lists from StructureTemplates or StatementTemplates, one item per
 * template in order, so an item's row is its template's index; a click emits that row as
 * entryChosen.
 */
#include "ide/editor/template_list.h"

#include "ide/editor/templates.h"

namespace kyps::ide {

TemplateList::TemplateList(Kind kind, QWidget* parent) : QListWidget(parent)
{
  const bool structures = kind == Kind::Structures;
  // The window tells the lists apart by this name, treating DomesCodeList as the structures.
  setObjectName(structures ? QStringLiteral("DomesCodeList") : QStringLiteral("EntolesCodeList"));
  setAccessibleName(structures ? QStringLiteral("Δομές") : QStringLiteral("Εντολές"));
  setSpacing(2);
  setVerticalScrollMode(ScrollPerPixel);
  setStyleSheet(QStringLiteral(
      "QListWidget { background: white; }"
      "QListWidget::item { border: 1px solid silver; color: black;"
      "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 white, stop:1 #FFF8DC); }"
      "QListWidget::item:selected, QListWidget::item:hover { border: 1px solid black; color: black;"
      "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 white, stop:1 #87CEEB); }"));
  QFont font(QStringLiteral("Tahoma"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(8);
  setFont(font);
  if (structures) {
    for (const StructureTemplate& t : StructureTemplates()) {
      auto* item = new QListWidgetItem(t.lines.join(QLatin1Char('\n')), this);
      // Structure items show several lines, so their boxes are taller.
      item->setSizeHint(QSize(0, 75));
    }
  } else {
    for (const StatementTemplate& t : StatementTemplates()) {
      auto* item = new QListWidgetItem(t.shown, this);
      item->setSizeHint(QSize(0, 20));
    }
  }
  connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int entry = row(item);
    // The row is read before the selection is cleared, so no item stays selected after a click.
    clearSelection();
    setCurrentRow(-1);
    emit entryChosen(entry);
  });
}

}  // namespace kyps::ide
