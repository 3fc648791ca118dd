#pragma once
// The pictures behind the engine's icon numbers (status bar and balloons).
#include <QString>

namespace kyps::ide {

// The resource path of an icon number; empty for 0 and numbers without a picture.
QString IconFileFor(int icon);

}  // namespace kyps::ide
