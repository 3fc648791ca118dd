/*
 * Builds a one-row search strip of close button, text field and next button. Clicks and keys
 * become either a nextWanted signal carrying the field's current text or a hidden bar. The bar
 * keeps no search state; whoever receives nextWanted does the finding. open shows the bar and
 * readies the field for new typing.
 */
#include "ide/widgets/table_search_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace kyps::ide {

TableSearchBar::TableSearchBar(QWidget* parent) : QWidget(parent)
{
  setObjectName(QStringLiteral("SearchBar"));
  setAccessibleName(QStringLiteral("Αναζήτηση"));
  m_field = new QLineEdit(this);
  m_field->setObjectName(QStringLiteral("SearchText"));
  m_field->setAccessibleName(QStringLiteral("Κείμενο αναζήτησης"));
  m_next = new QToolButton(this);
  m_next->setObjectName(QStringLiteral("SearchNext"));
  m_next->setText(QStringLiteral("Επόμενο"));
  m_next->setToolTip(QStringLiteral("Εύρεση της επόμενης εμφάνισης"));
  m_close = new QToolButton(this);
  m_close->setObjectName(QStringLiteral("SearchClose"));
  m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  m_close->setToolTip(QStringLiteral("Κλείσιμο"));
  m_close->setAccessibleName(QStringLiteral("Κλείσιμο"));
  m_close->setAutoRaise(true);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  layout->addWidget(m_close);
  // Stretch factor 1 gives the field all spare width, while the two buttons keep their natural
  // size.
  layout->addWidget(m_field, 1);
  layout->addWidget(m_next);

  // The button and Enter both emit the text as it is now, even when empty, so the receiver must
  // handle an empty search.
  connect(m_next, &QToolButton::clicked, this, [this] { emit nextWanted(text()); });
  connect(m_field, &QLineEdit::returnPressed, this, [this] { emit nextWanted(text()); });
  // Closing only hides the bar; the typed text survives, and the next open selects it for
  // overtyping.
  connect(m_close, &QToolButton::clicked, this, &QWidget::hide);
}

QString TableSearchBar::text() const { return m_field->text(); }

void TableSearchBar::open()
{
  show();
  m_field->setFocus();
  m_field->selectAll();
}

void TableSearchBar::keyPressEvent(QKeyEvent* e)
{
  // Escape hides the bar. Every other key goes on to QWidget's default handling.
  if (e->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(e);
}

}  // namespace kyps::ide
