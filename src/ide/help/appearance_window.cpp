/*
 * Builds the "Εμφάνιση" window: one SampleBar per entry of kPlaces, each carrying its own
 * "Επιλογή" button. A button's click emits themeChosen with that bar's theme and raises the window
 * again. The buttons are kept by theme in m_choose for chooseButton. The window, like the about
 * window, is centred only the first time present shows it.
 */
#include "ide/help/appearance_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace kyps::ide {
namespace {

// One sample: a locked tool bar in its look, "Κυψελίδα" below the middle.
class SampleBar : public QWidget {
 public:
  // Draws one theme's tool-bar colours at a fixed 153 × 41, with the theme's name as its tooltip;
  // the colours are read from ColorsOf on every paint.
  SampleBar(Theme theme, QWidget* parent) : QWidget(parent), m_theme(theme)
  {
    setFixedSize(153, 41);
    setToolTip(ThemeName(theme));
  }

 protected:
  void paintEvent(QPaintEvent*) override
  {
    const ThemeColors& c = ColorsOf(m_theme);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, c.barTop);
    fill.setColorAt(1, c.barBottom);
    p.setBrush(fill);
    p.setPen(c.barBorder);
    // Half a pixel in from each edge, so the antialiased one-pixel border lands on whole pixels.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.setPen(c.windowText);
    p.drawText(rect().adjusted(0, 0, 0, -2), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Κυψελίδα"));
  }

 private:
  Theme m_theme;
};

struct Place {
  Theme theme;
  int left, top;
};
// Two columns, at x 24 and 184, with rows 48 pixels apart; m_choose is filled through these
// entries, indexed by each theme's number.
constexpr std::array<Place, kThemeCount> kPlaces = {{
    {Theme::Office2003Silver, 24, 24},
    {Theme::Office2003Blue, 24, 72},
    {Theme::Office2003Olive, 24, 120},
    {Theme::Office2003Classic, 24, 168},
    {Theme::Office2007Luna, 184, 24},
    {Theme::Office2007Obsidian, 184, 72},
    {Theme::Whidbey, 184, 120},
}};

}  // namespace

AppearanceWindow::AppearanceWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)
{
  setObjectName(QStringLiteral("TThemeForm"));
  setWindowTitle(QStringLiteral("Εμφάνιση"));
  setFixedSize(359, 230);
  for (const Place& place : kPlaces) {
    auto* sample = new SampleBar(place.theme, this);
    sample->move(place.left, place.top);
    // The button is a child of its sample, so its geometry (6, 4) is measured inside the bar.
    auto* choose = new QPushButton(QStringLiteral("Επιλογή"), sample);
    choose->setAccessibleName(QStringLiteral("Επιλογή %1").arg(ThemeName(place.theme)));
    choose->setGeometry(6, 4, 60, 20);
    connect(choose, &QPushButton::clicked, this, [this, theme = place.theme] {
      emit themeChosen(theme);
      // Raised again after the theme is applied, so the window stays in front of the main window.
      raise();
    });
    m_choose[static_cast<size_t>(place.theme)] = choose;
  }
}

void AppearanceWindow::present()
{
  if (!m_placed) {
    m_placed = true;
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
  }
  show();
  raise();
  activateWindow();
}

void AppearanceWindow::mousePressEvent(QMouseEvent* e)
{
  // Presses that no child accepts end here, so a left click outside the buttons closes the window.
  if (e->button() == Qt::LeftButton) close();
  QWidget::mousePressEvent(e);
}

}  // namespace kyps::ide
