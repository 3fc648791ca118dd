#pragma once
// The console's gutter: a strip left of the text where marker 0 stands on
// the lines input was given on. The console paints it (it knows where its
// lines are); the shape of the marker is drawn here.
#include <QWidget>

class QPainter;

namespace kyps::ide {

class ConsoleView;

class ConsoleGutter : public QWidget {
 public:
  static constexpr int kWidth = 16;

  explicit ConsoleGutter(ConsoleView& view);

  QSize sizeHint() const override { return {kWidth, 0}; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  ConsoleView& m_view;
};

// Marker 0 in a gutter cell of one text line: a green arrow head pointing
// at the line.
void DrawInputMarker(QPainter& painter, const QRect& cell);

}  // namespace kyps::ide
