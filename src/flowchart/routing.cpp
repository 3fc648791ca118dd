#include "routing.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <tuple>

namespace kyps::flowchart {
namespace {

using Path = std::vector<Point>;

// How far a line runs straight out of a link point before it may turn, when it
// cannot turn at once.
constexpr int kStub = 20;

Point operator+(Point a, Point b)
{
  return {a.x + b.x, a.y + b.y};
}

Side directionOf(Point a, Point b)
{
  if (a.x == b.x) return b.y > a.y ? Side::Down : Side::Up;
  return b.x > a.x ? Side::Right : Side::Left;
}

// Without repeated points, and without corners where the line runs straight on.
Path Simplified(const Path& path)
{
  Path out;
  for (const Point q : path) {
    if (!out.empty() && out.back() == q) continue;
    if (out.size() >= 2) {
      const Point a = out[out.size() - 2], b = out.back();
      const bool straight = (a.x == b.x && b.x == q.x) || (a.y == b.y && b.y == q.y);
      if (straight && directionOf(a, b) == directionOf(b, q)) {
        out.back() = q;
        continue;
      }
    }
    out.push_back(q);
  }
  return out;
}

// Runs through the inside of the box (along its border is outside).
bool Crosses(Point a, Point b, const Rect& box)
{
  if (a.x == b.x) {
    const auto [lo, hi] = std::minmax(a.y, b.y);
    return a.x > box.left && a.x < box.right() && std::max(lo, box.top) < std::min(hi, box.bottom());
  }
  const auto [lo, hi] = std::minmax(a.x, b.x);
  return a.y > box.top && a.y < box.bottom() && std::max(lo, box.left) < std::min(hi, box.right());
}

struct Ends {
  LinkPoint from, to;
  Rect fromBox, toBox;
};

// A block of no size (an invisible jump node) is a point on a line, which a
// line may leave or enter from any side.
bool Sized(const Rect& box)
{
  return box.width > 0 && box.height > 0;
}

bool Acceptable(const Path& path, const Ends& e)
{
  if (path.size() < 2) return false;
  if (Sized(e.fromBox) && directionOf(path[0], path[1]) != e.from.faces) return false;
  if (Sized(e.toBox) && directionOf(path[path.size() - 2], path.back()) != opposite(e.to.faces)) return false;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const Point a = path[i], b = path[i + 1];
    if (a.x != b.x && a.y != b.y) return false;
    if (i > 0 && directionOf(a, b) == opposite(directionOf(path[i - 1], a))) return false;
    if (Crosses(a, b, e.fromBox) || Crosses(a, b, e.toBox)) return false;
  }
  return true;
}

int LengthOf(const Path& path)
{
  int length = 0;
  for (size_t i = 0; i + 1 < path.size(); ++i)
    length += std::abs(path[i + 1].x - path[i].x) + std::abs(path[i + 1].y - path[i].y);
  return length;
}

// Places for a vertical run between the two points: halfway, in the gap
// between the boxes, or just outside either of them.
std::vector<int> RunsX(const Ends& e, Point s, Point t)
{
  std::vector<int> xs;
  const Rect &a = e.fromBox, &b = e.toBox;
  if (a.right() <= b.left) xs.push_back(std::midpoint(a.right(), b.left));
  if (b.right() <= a.left) xs.push_back(std::midpoint(b.right(), a.left));
  xs.push_back(std::midpoint(s.x, t.x));
  xs.push_back(std::max(s.x, t.x) + kStub);
  xs.push_back(std::min(s.x, t.x) - kStub);
  xs.push_back(std::max(a.right(), b.right()) + kStub);
  xs.push_back(std::min(a.left, b.left) - kStub);
  return xs;
}

std::vector<int> RunsY(const Ends& e, Point s, Point t)
{
  std::vector<int> ys;
  const Rect &a = e.fromBox, &b = e.toBox;
  if (a.bottom() <= b.top) ys.push_back(std::midpoint(a.bottom(), b.top));
  if (b.bottom() <= a.top) ys.push_back(std::midpoint(b.bottom(), a.top));
  ys.push_back(std::midpoint(s.y, t.y));
  ys.push_back(std::max(s.y, t.y) + kStub);
  ys.push_back(std::min(s.y, t.y) - kStub);
  ys.push_back(std::max(a.bottom(), b.bottom()) + kStub);
  ys.push_back(std::min(a.top, b.top) - kStub);
  return ys;
}

// Every way from s to t with at most three segments: straight, the Z shapes
// through each candidate run, and the two L shapes. On a tie the earlier wins.
void AddShapes(std::vector<Path>& out, const Ends& e, const Path& head, Point s, Point t, const Path& tail)
{
  const auto add = [&](std::initializer_list<Point> middle) {
    Path p = head;
    p.insert(p.end(), middle);
    p.insert(p.end(), tail.begin(), tail.end());
    out.push_back(Simplified(p));
  };
  add({s, t});
  for (const int y : RunsY(e, s, t)) add({s, {s.x, y}, {t.x, y}, t});
  for (const int x : RunsX(e, s, t)) add({s, {x, s.y}, {x, t.y}, t});
  add({s, {t.x, s.y}, t});
  add({s, {s.x, t.y}, t});
}

Path ThroughMiddleX(const Ends& e, int x)
{
  const Point s = e.from.at, t = e.to.at;
  Path p{s};
  const Point a = isHorizontal(e.from.faces) ? s : s + step(e.from.faces, kStub);
  const Point b = isHorizontal(e.to.faces) ? t : t + step(e.to.faces, kStub);
  p.insert(p.end(), {a, {x, a.y}, {x, b.y}, b, t});
  return Simplified(p);
}

}  // namespace

std::vector<Point> RouteBetween(const LinkPoint& from, const Rect& fromBox, const LinkPoint& to,
                                const Rect& toBox, std::optional<int> middleX)
{
  const Ends e{from, to, fromBox, toBox};
  if (from.at == to.at) return {from.at, to.at};
  if (middleX) return ThroughMiddleX(e, *middleX);

  // Direct shapes first; then the same shapes between points a stub away from
  // either end, for lines that must first get clear of their blocks.
  std::vector<Path> candidates;
  const Point s = from.at, t = to.at;
  const Point s1 = s + step(from.faces, kStub), t1 = t + step(to.faces, kStub);
  AddShapes(candidates, e, {}, s, t, {});
  AddShapes(candidates, e, {s}, s1, t1, {t});

  const Path* best = nullptr;
  std::tuple<size_t, int> bestScore{};
  for (const Path& p : candidates) {
    if (!Acceptable(p, e)) continue;
    const std::tuple<size_t, int> score{p.size(), LengthOf(p)};
    if (!best || score < bestScore) best = &p, bestScore = score;
  }
  if (best) return *best;
  // The blocks overlap or touch so that no clean route exists: leave and
  // enter as the points face, whatever lies between.
  return Simplified({s, s1, {t1.x, s1.y}, t1, t});
}

std::vector<Point> Route(const Diagram& diagram, const SideLine& line)
{
  if (!diagram.has(line.source.block) || !diagram.has(line.target.block)) return {};
  const Block& a = diagram.block(line.source.block);
  const Block& b = diagram.block(line.target.block);
  return RouteBetween(LinkPointOf(a, line.source.point), a.box(), LinkPointOf(b, line.target.point), b.box(),
                      line.middleX);
}

std::optional<int> MiddleVerticalX(const std::vector<Point>& route)
{
  for (size_t i = 1; i + 2 < route.size(); ++i)
    if (route[i].x == route[i + 1].x) return route[i].x;
  return std::nullopt;
}

std::optional<int> MiddleVerticalX(const Diagram& diagram, const SideLine& line)
{
  return MiddleVerticalX(Route(diagram, line));
}

}  // namespace kyps::flowchart
