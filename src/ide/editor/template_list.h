#pragma once
// A list of templates on the "Εισαγωγή" page: boxes drawn with a gradient,
// one per entry; a click asks for the entry and leaves no entry selected.
#include <QListWidget>

namespace kyps::ide {

class TemplateList : public QListWidget {
  Q_OBJECT

 public:
  enum class Kind { Structures, Statements };
  TemplateList(Kind kind, QWidget* parent = nullptr);

 signals:
  void entryChosen(int entry);
};

}  // namespace kyps::ide
