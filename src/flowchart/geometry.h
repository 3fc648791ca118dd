#pragma once
// Whole-pixel geometry of the flowchart: points, boxes, the four sides a link
// point can face, and the two roundings the chart's measures use.
namespace kyps::flowchart {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
  // Strictly inside: a point on the border is outside.
  bool hasInside(Point p) const { return p.x > left && p.x < right() && p.y > top && p.y < bottom(); }
};

// The side of its block a link point faces; a line leaves or enters the block
// moving along (or against) that direction.
enum class Side { Up, Right, Down, Left };

inline bool isHorizontal(Side s)
{
  return s == Side::Left || s == Side::Right;
}
inline Side opposite(Side s)
{
  switch (s) {
    case Side::Up:
      return Side::Down;
    case Side::Right:
      return Side::Left;
    case Side::Down:
      return Side::Up;
    case Side::Left:
      return Side::Right;
  }
  return Side::Down;
}
// The unit step in the direction: Down is +y, as on the screen.
inline Point step(Side s, int length)
{
  switch (s) {
    case Side::Up:
      return {0, -length};
    case Side::Right:
      return {length, 0};
    case Side::Down:
      return {0, length};
    case Side::Left:
      return {-length, 0};
  }
  return {};
}

// Half of a width, as the chart halves: the nearest whole pixel, a half going
// to the even neighbour. Halved(5) = 2, Halved(7) = 4, Halved(-3) = -2.
constexpr int Halved(int w)
{
  int h = w / 2;
  if (w % 2 != 0 && h % 2 != 0) h += w > 0 ? 1 : -1;
  return h;
}

// A measure "in tens": rounded down to a multiple of 10. Tens(127) = 120, Tens(-3) = -10.
constexpr int Tens(int v)
{
  return v >= 0 ? v / 10 * 10 : -((-v + 9) / 10 * 10);
}

}  // namespace kyps::flowchart
