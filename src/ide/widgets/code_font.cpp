/*
 * Picks the family used for program text once per process and builds fonts from it. The choice
 * sits in a function-local static, so Courier New's substitution is registered at most once, on
 * the first call.
 */
#include "ide/widgets/code_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace kyps::ide {

QString CodeFontFamily()
{
  static const QString family = [] {
    const QString courier = QStringLiteral("Courier New");
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(courier)) return courier;
    // FreeMono is left out: its strokes are too thin to read on screen.
    for (const char* candidate : {"Liberation Mono", "DejaVu Sans Mono"}) {
      const QString name = QString::fromLatin1(candidate);
      if (!installed.contains(name)) continue;
      // Makes later requests for Courier New, such as from page markup, resolve to this family.
      QFont::insertSubstitution(courier, name);
      return name;
    }
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
  }();
  return family;
}

QFont CodeFont(int pointSize)
{
  QFont font(CodeFontFamily(), pointSize);
  font.setStyleHint(QFont::TypeWriter);
  return font;
}

}  // namespace kyps::ide
