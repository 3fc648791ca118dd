/*
 * Holds the diagnostic page: a read-only memo that keeps only the last kMaxLines lines, in a
 * fixed-pitch font without wrapping, and the DebugLine field above nothing but the memo.
 * applyFilter reads that field into the session's trace filter; appendTraceLine adds one line of
 * trace.
 */
#include "ide/help/debug_page.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/session.h"

namespace kyps::ide {

DebugPage::DebugPage(QWidget* parent)
    : QWidget(parent), m_memo(new QPlainTextEdit(this)), m_line(new QLineEdit(this))
{
  setObjectName(QStringLiteral("DebugPage"));
  m_memo->setObjectName(QStringLiteral("Debug"));
  m_memo->setReadOnly(true);
  m_memo->setMaximumBlockCount(kMaxLines);
  m_memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  m_line->setObjectName(QStringLiteral("DebugLine"));
  m_line->setAccessibleName(QStringLiteral("Γραμμή ανίχνευσης"));
  m_line->setText(QStringLiteral("-1"));  // tracing off until a check reads another number
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_memo, 1);
  layout->addWidget(m_line);
}

void DebugPage::applyFilter(Session& s) const
{
  bool whole = false;
  // Spaces around the number are ignored, so " 12 " sets 12; an empty field or one such as "abc"
  // is not a whole number and leaves the previous filter unchanged.
  const int filter = m_line->text().trimmed().toInt(&whole);
  if (whole) s.parse.traceFilter = filter;
}

void DebugPage::appendTraceLine(const QString& line)
{
  m_memo->appendPlainText(line);
}

}  // namespace kyps::ide
