#pragma once
// The engine's message pages are written for a browser that lets FONT tags
// stay open and lets a "</b>" end bold text inside them. Qt's rich text closes
// the FONTs opened after the <b> instead, so the text after a quoted keyword
// would stay navy Courier. This rewrites a page into properly nested markup
// that looks as the browser shows it:
//   <b><FONT size="2">Γραμμή 3 • </b>Λάθος  ->  <b><FONT size="2">Γραμμή 3 • </FONT></b><FONT size="2">Λάθος
#include <QFont>
#include <QString>

namespace kyps::ide {

QString NestedPage(const QString& html);

// The base font of the views that show pages: pages ask for FONT size 2 for
// their text, which a browser shows at 10 points; Qt scales size 2 to 0.8 of
// the base font.
QFont PageFont();

}  // namespace kyps::ide
