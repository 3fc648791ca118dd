#pragma once
// The monospaced font of program text: the editors, the console, and the
// pages that name Courier New (messages, exported pages).
#include <QFont>
#include <QString>

namespace kyps::ide {

// Courier New when installed, else Liberation Mono (the same widths, every
// Greek letter), else the closest monospaced family with Greek letters. On
// first use "Courier New" in markup is made to mean this family.
QString CodeFontFamily();
QFont CodeFont(int pointSize);

}  // namespace kyps::ide
