/*
 * Rewrites engine HTML into properly nested markup. NestedPage scans the text tag by tag with a
 * regular expression and feeds text and tags to a Nester. The Nester keeps a stack of open inline
 * tags (b, i, u, em, strong, font). Closing an inline tag closes everything above it, drops it and
 * reopens the rest. Other block tags are wrapped by closing and reopening the stack, and cell
 * boundaries empty the stack. Whatever is still open at the end gets closed.
 */
#include "ide/window/page_markup.h"

#include <QList>
#include <QRegularExpression>

namespace kyps::ide {
namespace {

struct OpenTag {
  QString name;  // lower case
  QString tag;   // as written
};

bool isInline(const QString& name)
{
  static const QStringList kInline = {QStringLiteral("b"),  QStringLiteral("i"),      QStringLiteral("u"),
                                      QStringLiteral("em"), QStringLiteral("strong"), QStringLiteral("font")};
  return kInline.contains(name);
}

// Cells, rows and tables end whatever inline markup their content left open.
bool isCellBoundary(const QString& name)
{
  static const QStringList kCells = {QStringLiteral("td"),    QStringLiteral("th"),   QStringLiteral("tr"),
                                     QStringLiteral("table"), QStringLiteral("body"), QStringLiteral("html")};
  return kCells.contains(name);
}

class Nester {
 public:
  QString out;

  void text(QStringView t) { out += t; }

  void open(const QString& name, const QString& tag)
  {
    if (isInline(name)) {
      out += tag;
      m_open.append({name, tag});
    } else if (isCellBoundary(name)) {
      closeAll();
      out += tag;
    } else {
      // A paragraph inside a FONT keeps the FONT's look.
      closeFrom(0);
      out += tag;
      reopenFrom(0);
    }
  }

  void close(const QString& name, const QString& tag)
  {
    if (!isInline(name)) {
      if (isCellBoundary(name)) closeAll();
      out += tag;
      return;
    }
    // Searches from the innermost tag for the latest one with this name. Example: with the stack
    // b, font, a </b> finds b at 0, writes </font></b>, drops b and writes the FONT tag again.
    qsizetype at = m_open.size() - 1;
    while (at >= 0 && m_open[at].name != name) --at;
    if (at < 0) return;  // nothing to close: the browser ignores it too
    closeFrom(at);
    m_open.removeAt(at);
    reopenFrom(at);
  }

  void finish() { closeAll(); }

 private:
  void closeFrom(qsizetype from)
  {
    // Closing tags use the lower-case name, innermost first.
    for (qsizetype i = m_open.size() - 1; i >= from; --i) out += QStringLiteral("</%1>").arg(m_open[i].name);
  }
  void reopenFrom(qsizetype from)
  {
    for (qsizetype i = from; i < m_open.size(); ++i) out += m_open[i].tag;
  }
  void closeAll()
  {
    closeFrom(0);
    m_open.clear();
  }

  QList<OpenTag> m_open;
};

}  // namespace

QFont PageFont()
{
  QFont font(QStringLiteral("Verdana"));
  font.setPointSizeF(12.5);
  return font;
}

QString NestedPage(const QString& html)
{
  // Only tags that start with a letter, after an optional slash, match. Comments and declarations
  // stay in the text as written.
  static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z][A-Za-z0-9]*)[^>]*>"));
  Nester n;
  qsizetype done = 0;
  for (auto it = tag.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    n.text(QStringView(html).mid(done, m.capturedStart() - done));
    const QString name = m.captured(2).toLower();
    if (m.captured(1).isEmpty())
      n.open(name, m.captured(0));
    else
      n.close(name, m.captured(0));
    done = m.capturedEnd();
  }
  n.text(QStringView(html).mid(done));
  n.finish();
  return n.out;
}

}  // namespace kyps::ide
