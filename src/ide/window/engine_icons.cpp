/*
 * Maps the engine's icon numbers to the paths of SVG pictures among the Qt resources, so that the
 * status bar and balloons can load them by number.
 */
#include "ide/window/engine_icons.h"

namespace kyps::ide {

QString IconFileFor(int icon)
{
  switch (icon) {
    case 14: return QStringLiteral(":/icons/error.svg");
    case 34: return QStringLiteral(":/icons/step.svg");
    case 35: return QStringLiteral(":/icons/run_no_breaks.svg");
    case 36: return QStringLiteral(":/icons/pause.svg");
    case 38: return QStringLiteral(":/icons/run.svg");
    case 43: return QStringLiteral(":/icons/stop.svg");
    case 86: return QStringLiteral(":/icons/busy.svg");
    case 88: return QStringLiteral(":/icons/success.svg");
    case 91: return QStringLiteral(":/icons/keyboard.svg");
    case 93: return QStringLiteral(":/icons/data.svg");
    // Every number without a case here, 0 included, gets an empty string.
    default: return {};
  }
}

}  // namespace kyps::ide
