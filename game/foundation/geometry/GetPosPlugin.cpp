/*
 * Answers plane geometry questions, searches grid points and turns control points into evenly
 * stepped roads. The line functions all rest on the a, b, c form that Line builds. A road is made
 * in two stages: a dense Bezier or Catmull-Rom curve is sampled evenly in t, then a walk along it
 * places points by distance. The functions keep no state between calls, but the walk overwrites
 * the polyline it is given, so the road functions hand it a local curve.
 */
#include "game/foundation/geometry/GetPosPlugin.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace game {

namespace {

// A walk that would place more points than this is bad data (a step far too small
// for the road); it is cut off rather than eating memory.
constexpr size_t kMaxWalkPoints = 4000000;

float Dist2D(const Vector3& a, const Vector3& b) {
  float dx = b.x - a.x;
  float dy = b.y - a.y;
  return Mathf::Sqrt(dx * dx + dy * dy);
}

// One move toward t in x and y by at most step, landing on t when it is that close; z is 0.
Vector3 StepToward(const Vector3& cur, const Vector3& t, float step) {
  Vector2 next = Vector2::MoveTowards(Vector2(cur), Vector2(t), step);
  return Vector3(next.x, next.y, 0.0f);
}

// From (0, 0) to (1, 1) this is 45. Coinciding points give 0, which IsAxisAngle then treats as no
// real direction.
float PathAngle(const Vector3& from, const Vector3& to) {
  return Mathf::Atan2(to.y - from.y, to.x - from.x) * 180.0f / Mathf::PI;
}

// Exact comparison is intended: 89.99 is a real angle, 90 is not. It relies on PathAngle's order
// of operations giving exact values on the axes.
bool IsAxisAngle(float w) {
  return w == 0.0f || w == 90.0f || w == -90.0f || w == 180.0f || w == 270.0f || w == 360.0f;
}

// The step of segment k: fixed, or for racing lanes the segment's length times the factor.
float SegmentStep(const std::vector<Vector3>& p, size_t k, float smootPoitMove, bool isMoveRacing) {
  if (!isMoveRacing) return smootPoitMove;
  // A segment 10 long with factor 0.25 gives 10 / 4 = 2.5, so it takes four moves whatever its
  // length.
  return Dist2D(p[k], p[k + 1]) / (1.0f / smootPoitMove);
}

// Written as !(step > 0) so that NaN is caught too; a plain step <= 0 would let it through.
bool IsBadStep(float step) { return !(step > 0.0f) || !std::isfinite(step); }

// Room for the walk up front, so a long road does not regrow its lists many times.
size_t EstimateWalkPoints(const std::vector<Vector3>& p, float smootPoitMove, bool isMoveRacing) {
  if (isMoveRacing) {
    // Racing moves per segment depend on the factor alone, about 1 / factor. The cap of 1e4 keeps
    // a tiny factor from inflating the estimate.
    double n = static_cast<double>(p.size()) * Mathf::Min(1.0f / smootPoitMove + 2.0f, 1e4f);
    return n < static_cast<double>(kMaxWalkPoints) ? static_cast<size_t>(n) : kMaxWalkPoints;
  }
  double length = 0.0;
  for (size_t k = 0; k + 1 < p.size(); ++k) length += Dist2D(p[k], p[k + 1]);
  double n = length / smootPoitMove + static_cast<double>(p.size()) + 1.0;
  // The comparison is made in double before the cast, because converting a value too large for
  // size_t is undefined.
  return n < static_cast<double>(kMaxWalkPoints) ? static_cast<size_t>(n) : kMaxWalkPoints;
}

}  // namespace

// With A = (0, 0), B = (3, 4) and g = 5 the distance is 5, so the result is (3, 4) * 10 / 5 = (6,
// 8).
Vector2 GetPosPlugin::GetPosOutAB(Vector2 A, Vector2 B, float g) {
  float d = Vector2::Distance(A, B);
  if (d == 0.0f) return Vector2{0.0f, 0.0f};
  return A + (B - A) * (d + g) / d;
}

int GetPosPlugin::DirectLeftRight(Vector2 p1, Vector2 p2, Vector2 p3) {
  // For (0, 0), (1, 0), (1, 1) this is 1 * 1 - 0 * 0 = 1, a left turn. The value grows with the
  // length of both arms, so very short arms read as straight even at a sharp turn.
  float cross = (p2.x - p1.x) * (p3.y - p2.y) - (p2.y - p1.y) * (p3.x - p2.x);
  if (Mathf::Abs(cross) < epsilon) return 0;
  return cross > 0.0f ? 1 : -1;
}

// Twice the signed area of the triangle, positive when p1, p2, p3 run counter-clockwise.
float GetPosPlugin::sign(Vector2 p1, Vector2 p2, Vector2 p3) {
  return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
}

bool GetPosPlugin::IsPointInTriangle(Vector2 pt, Vector2 v1, Vector2 v2, Vector2 v3) {
  bool s1 = sign(pt, v1, v2) < 0.0f;
  bool s2 = sign(pt, v2, v3) < 0.0f;
  bool s3 = sign(pt, v3, v1) < 0.0f;
  // Only agreement counts, so either winding of the corners works. A point on an edge gives 0 and
  // so false, which agrees with the other sides for counter-clockwise corners but not for
  // clockwise ones.
  return s1 == s2 && s2 == s3;
}

LineAB GetPosPlugin::Line(Vector2 pA, Vector2 pB) {
  float a, b, c;
  Line(pA, pB, a, b, c);
  return LineAB(pA, pB, a, b, c);
}

// (a, b) is perpendicular to AB and as long as AB, so line values scale with that length. For (0,
// 1) and (2, 1) the result is 0, 2, -2, that is 2y - 2 = 0. Coinciding points give all zeros.
void GetPosPlugin::Line(Vector2 pA, Vector2 pB, float& a, float& b, float& c) {
  a = pA.y - pB.y;
  b = pB.x - pA.x;
  c = -(a * pA.x + b * pA.y);
}

bool GetPosPlugin::IsIntersect(Vector2 A1, Vector2 B1, Vector2 A2, Vector2 B2, float a1, float b1, float c1, float a2,
                               float b2, float c2) {
  // The line value changes sign across a line, so a negative product means the two ends lie on
  // opposite sides. Segments (0, 0)-(2, 2) and (0, 2)-(2, 0) give 4 * -4 = -16 in both tests. An
  // end lying on the other line gives 0 and passes.
  return (a2 * A1.x + b2 * A1.y + c2) * (a2 * B1.x + b2 * B1.y + c2) < epsilon &&
         (a1 * A2.x + b1 * A2.y + c1) * (a1 * B2.x + b1 * B2.y + c1) < epsilon;
}

bool GetPosPlugin::IsIntersect(Vector2 A1, Vector2 B1, Vector2 A2, Vector2 B2) {
  LineAB l1 = Line(A1, B1);
  LineAB l2 = Line(A2, B2);
  return IsIntersect(l1, l2);
}

bool GetPosPlugin::IsIntersect(const LineAB& line1, const LineAB& line2) {
  return IsIntersect(line1.pA, line1.pB, line2.pA, line2.pB, line1.a, line1.b, line1.c, line2.a, line2.b, line2.c);
}

Vector2 GetPosPlugin::GetPosIntersect(float a1, float b1, float c1, float a2, float b2, float c2) {
  // Cramer's rule. Lines -2x + 2y = 0 and 2x + 2y - 4 = 0 give det = -8 and the point (-8 / -8, -8
  // / -8) = (1, 1). The lines are endless, so the point may lie outside the segments that defined
  // them; IsIntersect tests that separately.
  float det = a1 * b2 - b1 * a2;
  if (Mathf::Abs(det) > epsilon) return Vector2((b1 * c2 - b2 * c1) / det, (a2 * c1 - a1 * c2) / det);
  return pNull;
}

Vector2 GetPosPlugin::GetPosIntersect(Vector2 A1, Vector2 B1, Vector2 A2, Vector2 B2) {
  return GetPosIntersect(Line(A1, B1), Line(A2, B2));
}

Vector2 GetPosPlugin::GetPosIntersect(const LineAB& line1, const LineAB& line2) {
  return GetPosIntersect(line1.a, line1.b, line1.c, line2.a, line2.b, line2.c);
}

float GetPosPlugin::DisWithLine(Vector2 p, float a, float b, float c) {
  // Dividing by the normal's length turns the line value into a distance: for 2y - 2 = 0 and the
  // point (5, 4) it is 6 / 2 = 3.
  float norm = Mathf::Sqrt(a * a + b * b);
  if (norm < epsilon) return 100000.0f;
  return Mathf::Abs(a * p.x + b * p.y + c) / norm;
}

float GetPosPlugin::DisWithLine(Vector2 p, Vector2 A, Vector2 B) { return DisWithLine(p, Line(A, B)); }

float GetPosPlugin::DisWithLine(Vector2 p, const LineAB& line) { return DisWithLine(p, line.a, line.b, line.c); }

Vector2 GetPosPlugin::GetPosInLineAB(Vector2 A, Vector2 B, float value, TypeXY typeXY) {
  if (A.x == B.x) {
    // Vertical: every y lies on it, a given x does not pick one point.
    return typeXY == TypeXY::Y ? Vector2(A.x, value) : Vector2(0.0f, 0.0f);
  }
  // For A = (0, 1) and B = (2, 5), m = 2 and q = 1, so x = 3 gives y = 7 and y = 7 gives x = 3.
  // The vertical case has to be gone by here, as it would divide by 0.
  float m = (A.y - B.y) / (A.x - B.x);
  float q = A.y - m * A.x;
  if (typeXY == TypeXY::X) return Vector2(value, m * value + q);
  if (m == 0.0f) return Vector2(0.0f, 0.0f);  // horizontal: a given y does not pick one point
  return Vector2((value - q) / m, value);
}

int GetPosPlugin::Factorial(int n) {
  // 12! is 479001600, while 13! is 6227020800 and passes the 32-bit limit of 2147483647. Any n
  // below 2 skips the loop and gives 1.
  if (n > 12) {
    engine::Log::Warning("GetPosPlugin.Factorial: n! does not fit 32 bits, clamped");
    return INT_MAX;
  }
  int r = 1;
  for (int i = 2; i <= n; ++i) r *= i;
  return r;
}

namespace {

bool IsGridNeighbour(Vector2 p, Vector2 q) {
  // Coordinates are compared exactly, so the points must sit on one common unit grid; a slight
  // offset breaks the link.
  return (q.x == p.x && Mathf::Abs(q.y - p.y) == 1.0f) || (q.y == p.y && Mathf::Abs(q.x - p.x) == 1.0f);
}

// Breadth-first from A over the list; fills the order found and each point's predecessor
// (-1 for A itself, which need not be in the list). Stops early once B is found.
int GridSearch(const std::vector<Vector2>& lisPoint, Vector2 A, const Vector2* B, std::vector<Vector2>& order,
               std::vector<int>& pred) {
  std::vector<bool> seen(lisPoint.size(), false);
  for (size_t i = 0; i < lisPoint.size(); ++i) {
    // Copies of A in the list are marked at once, so the start is not queued a second time. Copies
    // of other points are separate entries and can each be found.
    if (lisPoint[i].x == A.x && lisPoint[i].y == A.y) seen[i] = true;
  }
  order.assign(1, A);
  pred.assign(1, -1);
  if (B && A.x == B->x && A.y == B->y) return 0;
  // order is both the result and the queue: head reads it while new points are appended. Points
  // therefore come in rising number of steps from A, so the first hit on B gives a shortest path.
  for (size_t head = 0; head < order.size(); ++head) {
    for (size_t i = 0; i < lisPoint.size(); ++i) {
      if (seen[i] || !IsGridNeighbour(order[head], lisPoint[i])) continue;
      seen[i] = true;
      order.push_back(lisPoint[i]);
      pred.push_back(static_cast<int>(head));
      if (B && lisPoint[i].x == B->x && lisPoint[i].y == B->y) return static_cast<int>(order.size()) - 1;
    }
  }
  return -1;
}

}  // namespace

std::vector<Vector2> GetPosPlugin::BFS(const std::vector<Vector2>& lisPoint, Vector2 A, Vector2 B) {
  std::vector<Vector2> order;
  std::vector<int> pred;
  int found = GridSearch(lisPoint, A, &B, order, pred);
  std::vector<Vector2> path;
  if (found < 0) {
    engine::Log::Debug("Khong tim thay duong di");
    return path;
  }
  // Each step goes to an earlier entry, so the walk back ends at A.
  for (int i = found; i >= 0 && path.size() <= order.size(); i = pred[static_cast<size_t>(i)]) path.push_back(order[i]);
  // The path was collected from B back to A. For the list (0, 0), (1, 0), (1, 1) from the first to
  // the last, pred is -1, 0, 1 and the walk visits entries 2, 1, 0.
  return std::vector<Vector2>(path.rbegin(), path.rend());
}

std::vector<Vector2> GetPosPlugin::BFS(const std::vector<Vector2>& lisPoint, Vector2 A) {
  std::vector<Vector2> order;
  std::vector<int> pred;
  GridSearch(lisPoint, A, nullptr, order, pred);
  return order;
}

std::vector<Vector3> GetPosPlugin::PathControlPointGenerator(const std::vector<Vector3>& path) {
  size_t n = path.size();
  if (n < 2) return path;
  std::vector<Vector3> pts;
  pts.reserve(n + 2);
  bool closed = path.front() == path.back();
  // An open path is extended by mirroring its end segment: (0, 0), (1, 0), (3, 0) gains (-1, 0) in
  // front and (5, 0) behind. A closed path repeats its first point at the end, so the neighbour
  // across the joint is one entry further in.
  pts.push_back(closed ? path[n - 2] : path[0] + (path[0] - path[1]));
  pts.insert(pts.end(), path.begin(), path.end());
  pts.push_back(closed ? path[1] : path[n - 1] + (path[n - 1] - path[n - 2]));
  return pts;
}

Vector3 GetPosPlugin::Interp(const std::vector<Vector3>& pts, float t) {
  // The number of original points, without the two added at the ends; the spline has n - 1
  // segments.
  int n = static_cast<int>(pts.size()) - 2;
  if (n < 2) {
    engine::Log::Warning("GetPosPlugin.Interp: needs at least two points");
    return n >= 0 ? pts[1] : Vector3{};
  }
  // At t = 1 the floor gives n - 1, one segment too many; the limit keeps pts[j + 3] in range and
  // lets u reach 1 on the last segment. With n = 3 and t = 0.75 the product is 1.5, so j = 1 and u
  // = 0.5.
  int j = Mathf::Min(Mathf::FloorToInt(t * static_cast<float>(n - 1)), n - 2);
  j = Mathf::Max(j, 0);
  float u = t * static_cast<float>(n - 1) - static_cast<float>(j);
  const Vector3& a = pts[j];
  const Vector3& b = pts[j + 1];
  const Vector3& c = pts[j + 2];
  const Vector3& d = pts[j + 3];
  // At u = 0 this reduces to b and at u = 1 to c, so the curve passes through the original points
  // and neighbouring segments join.
  return 0.5f * ((-a + 3.0f * b - 3.0f * c + d) * (u * u * u) + (2.0f * a - 5.0f * b + 4.0f * c - d) * (u * u) +
                 (c - a) * u + 2.0f * b);
}

std::vector<Vector3> GetPosPlugin::GetLisPosTypeRoadMapMorvane(const std::vector<Vector3>& arrPosToDraw) {
  std::vector<Vector3> curve;
  if (arrPosToDraw.size() < 2) {
    engine::Log::Warning("GetPosPlugin.GetLisPosTypeRoadMapMorvane: needs at least two points");
    return curve;
  }
  std::vector<Vector3> pts = PathControlPointGenerator(arrPosToDraw);
  // The samples are shared by n - 1 segments, so an inner input point need not be hit: 5 points
  // give 90 samples over 4 segments, 22.5 each.
  int samples = 18 * static_cast<int>(arrPosToDraw.size());
  curve.reserve(static_cast<size_t>(samples) + 1);
  curve.push_back(Interp(pts, 0.0f));
  for (int i = 1; i <= samples; ++i) curve.push_back(Interp(pts, static_cast<float>(i) / static_cast<float>(samples)));
  return curve;
}

void GetPosPlugin::GetLisPosTypeRoadMapMorvane(const std::vector<Vector3>& lisPosToDraw,
                                               std::vector<Vector3>& lisPosOut,
                                               std::vector<float>& lisPathAngleEachPosOut, float smooth,
                                               bool isMoveRacing) {
  // With too few points the curve is empty, and the walk then clears the out lists, so no old road
  // is left in them.
  std::vector<Vector3> curve = GetLisPosTypeRoadMapMorvane(lisPosToDraw);
  GetLisPointSmootAndLisAngleEachPoint(curve, smooth, isMoveRacing, lisPosOut, lisPathAngleEachPosOut);
}

void GetPosPlugin::GetLisPosTypeRoadMapMorvane(const std::vector<Vector3>& lisPosToDraw,
                                               std::vector<Vector3>& lisPosOut, float smooth, bool isMoveRacing) {
  std::vector<Vector3> curve = GetLisPosTypeRoadMapMorvane(lisPosToDraw);
  GetLisPointSmootAndLisAngleEachPoint(curve, smooth, isMoveRacing, lisPosOut);
}

int GetPosPlugin::C(int n, int i) {
  if (n < 0 || i < 0 || i > n) return 0;
  // Multiplicative form in 64 bits: the same values as n! / (i! (n - i)!) wherever
  // 32-bit factorials are exact (n <= 12), and no overflow beyond.
  int k = i < n - i ? i : n - i;
  int64_t r = 1;
  for (int j = 1; j <= k; ++j) {
    // Multiplying first keeps the division exact, as r is itself a binomial coefficient after each
    // round. For C(5, 2) it goes 1 * 4 / 1 = 4, then 4 * 5 / 2 = 10.
    r = r * (n - k + j) / j;
    // r never falls from round to round, so passing the limit here means the final value passes it
    // too. Stopping now also keeps the next 64-bit product from overflowing.
    if (r > INT_MAX) {
      engine::Log::Warning("GetPosPlugin.C: coefficient too large, clamped");
      return INT_MAX;
    }
  }
  return static_cast<int>(r);
}

Vector3 GetPosPlugin::B(float t, const std::vector<Vector3>& P) {
  int n = static_cast<int>(P.size());
  if (n == 0) return Vector3{};
  Vector3 sum;
  // Runs to n inclusive, giving n + 1 terms for n points. Two points at t = 0.5 weigh 0.25, 0.5
  // and 0.25 on P[0], P[0] and P[1], so the result lies a quarter of the way along.
  for (int i = 0; i <= n; ++i) {
    const Vector3& q = i == 0 ? P[0] : P[i - 1];
    // Pow(0, 0) is 1, which makes t = 0 give exactly the first control point and t = 1 the last.
    float f = static_cast<float>(C(n, i)) * Mathf::Pow(1.0f - t, static_cast<float>(n - i)) *
              Mathf::Pow(t, static_cast<float>(i));
    sum += q * f;
  }
  return sum;
}

std::vector<Vector3> GetPosPlugin::GetLisPosBezier(const std::vector<Vector3>& arrPosToDraw) {
  std::vector<Vector3> curve;
  if (arrPosToDraw.empty()) {
    engine::Log::Warning("GetPosPlugin.GetLisPosBezier: no control points");
    return curve;
  }
  curve.reserve(126);
  curve.push_back(B(0.0f, arrPosToDraw));
  // t grows by float additions, so the last inner value is about 0.992 (124 of them).
  for (float t = 0.008f; t <= 1.0f; t += 0.008f) curve.push_back(B(t, arrPosToDraw));
  // The end is added outright because the loop's accumulated t stops short of 1.
  curve.push_back(B(1.0f, arrPosToDraw));
  return curve;
}

void GetPosPlugin::GetLisPosBezier(const std::vector<Vector3>& lisPosToDraw, std::vector<Vector3>& lisPosOut,
                                   std::vector<float>& lisPathAngleEachPosOut, float smooth, bool isMoveRacing) {
  std::vector<Vector3> curve = GetLisPosBezier(lisPosToDraw);
  GetLisPointSmootAndLisAngleEachPoint(curve, smooth, isMoveRacing, lisPosOut, lisPathAngleEachPosOut);
}

void GetPosPlugin::GetLisPosBezier(const std::vector<Vector3>& lisPosToDraw, std::vector<Vector3>& lisPosOut,
                                   float smooth, bool isMoveRacing) {
  std::vector<Vector3> curve = GetLisPosBezier(lisPosToDraw);
  GetLisPointSmootAndLisAngleEachPoint(curve, smooth, isMoveRacing, lisPosOut);
}

void GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(std::vector<Vector3>& arrPoint, float smootPoitMove,
                                                        bool isMoveRacing, std::vector<Vector3>& lisPosOut,
                                                        std::vector<float>& lisPathAngleOut) {
  lisPosOut.clear();
  lisPathAngleOut.clear();
  if (arrPoint.size() < 2) {
    engine::Log::Warning("GetPosPlugin.GetLisPointSmootAndLisAngleEachPoint: fewer than two points");
    return;
  }
  if (IsBadStep(smootPoitMove)) {
    // A step of 0 or less would never reach a segment end.
    engine::Log::Warning("GetPosPlugin.GetLisPointSmootAndLisAngleEachPoint: step must be above 0, nothing sampled");
    return;
  }

  size_t estimate = EstimateWalkPoints(arrPoint, smootPoitMove, isMoveRacing);
  lisPosOut.reserve(estimate);
  lisPathAngleOut.reserve(estimate);
  // Seeds the angle kept for axis-parallel moves, so it may itself be an axis angle until a
  // slanted move replaces it.
  float pathAngle0 = PathAngle(arrPoint[0], arrPoint[1]);
  lisPosOut.push_back(arrPoint[0]);
  lisPathAngleOut.push_back(pathAngle0);
  Vector3 cur = arrPoint[0];
  float prevPathAngle = pathAngle0;

  for (size_t k = 0; k + 1 < arrPoint.size(); ++k) {
    float step = SegmentStep(arrPoint, k, smootPoitMove, isMoveRacing);
    // A racing segment of no length gives step 0, with which the cut test at the end of the loop
    // could never hold.
    if (IsBadStep(step)) step = smootPoitMove;
    Vector3& target = arrPoint[k + 1];
    while ((target - cur).SqrMagnitude() >= 1e-10f) {
      Vector3 next = StepToward(cur, target, step);
      // The distance test tells a stuck walk from one that has just landed on the target.
      if (next.x == cur.x && next.y == cur.y && Dist2D(next, target) >= step) {
        // The step is below float resolution at these coordinates: no progress is possible.
        engine::Log::Warning("GetPosPlugin.GetLisPointSmootAndLisAngleEachPoint: step too small to move, segment cut");
        target = cur;
        break;
      }
      cur = next;
      lisPosOut.push_back(cur);
      // Looks ahead from the new point to the segment's end, not back along the move just made.
      float w = PathAngle(cur, target);
      // Axis-parallel moves (and a move that lands on the end) keep the last real angle.
      if (IsAxisAngle(w)) {
        lisPathAngleOut.push_back(prevPathAngle);
      } else {
        lisPathAngleOut.push_back(w);
        prevPathAngle = w;
      }
      // Pulls the segment's end back to the point reached, which ends this loop and starts the
      // next segment there. With x at 0, 1, 2 and step 0.3 the walk gives 0.3, 0.6, 0.9, then 1.2,
      // 1.5, 1.8; the final end point itself is not added.
      if (Dist2D(cur, target) < step) target = cur;
      // Checked after both lists have grown, so they have equal length even when the walk is cut
      // off.
      if (lisPosOut.size() >= kMaxWalkPoints) {
        engine::Log::Warning("GetPosPlugin.GetLisPointSmootAndLisAngleEachPoint: too many points, walk cut off");
        return;
      }
    }
  }
}

void GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(std::vector<Vector3>& arrPoint, float smootPoitMove,
                                                        bool isMoveRacing, std::vector<Vector3>& lisPosOut) {
  lisPosOut.clear();
  if (arrPoint.empty()) {
    engine::Log::Warning("GetPosPlugin.GetLisPointSmootAndLisAngleEachPoint: no points");
    return;
  }
  // The estimate divides by the step, so a bad one skips the reservation and the list simply
  // grows.
  if (!IsBadStep(smootPoitMove)) lisPosOut.reserve(EstimateWalkPoints(arrPoint, smootPoitMove, isMoveRacing));
  lisPosOut.push_back(arrPoint[0]);
  Vector3 cur = arrPoint[0];

  for (size_t k = 0; k + 1 < arrPoint.size(); ++k) {
    float step = SegmentStep(arrPoint, k, smootPoitMove, isMoveRacing);
    if (step == 0.0f) step = 0.01f;
    if (IsBadStep(step)) {
      // A negative step would walk away from the end for ever.
      engine::Log::Warning("GetPosPlugin.GetLisPointSmootAndLisAngleEachPoint: step must be above 0, using 0.01");
      step = 0.01f;
    }
    Vector3& target = arrPoint[k + 1];
    // cur carries over between segments, so a remainder of exactly one step is left to the next
    // segment, which heads straight for its own end.
    while (Dist2D(cur, target) > step) {
      Vector3 next = StepToward(cur, target, step);
      if (next.x == cur.x && next.y == cur.y) {
        engine::Log::Warning("GetPosPlugin.GetLisPointSmootAndLisAngleEachPoint: step too small to move, segment cut");
        target = cur;
        break;
      }
      cur = next;
      lisPosOut.push_back(cur);
      if (Dist2D(cur, target) < step) target = cur;
      if (lisPosOut.size() >= kMaxWalkPoints) {
        engine::Log::Warning("GetPosPlugin.GetLisPointSmootAndLisAngleEachPoint: too many points, walk cut off");
        return;
      }
    }
  }
}

}  // namespace game
