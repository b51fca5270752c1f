#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace game {

// Which coordinate of a point on a line is given.
enum class TypeXY : int { X = 0, Y = 1 };

// The line through pA and pB as a*x + b*y + c = 0.
struct LineAB {
  engine::Vector2 pA;
  engine::Vector2 pB;
  float a = 0.0f;
  float b = 0.0f;
  float c = 0.0f;

  LineAB() = default;
  LineAB(engine::Vector2 pA_, engine::Vector2 pB_, float a_, float b_, float c_)
      : pA(pA_), pB(pB_), a(a_), b(b_), c(c_) {}
};

// Plane geometry and the curve sampler. Everything works in x and y in single
// precision. The sampler's angles are path angles: 0 points right (+x),
// counter-clockwise positive, in (-180, 180], i.e. a GetAnglePlugin heading plus 90.
class GetPosPlugin {
 public:
  // Answer of the intersection functions when there is no single point.
  static constexpr engine::Vector2 pNull{-10000.0f, 10000.0f};
  // Tolerance of the side test.
  static constexpr float epsilon = 0.01f;

  // The point g beyond B on the ray from A through B (before B for a negative g);
  // (0, 0) when A equals B.
  static engine::Vector2 GetPosOutAB(engine::Vector2 A, engine::Vector2 B, float g);
  // 1 when p1 -> p2 -> p3 turns left, -1 right, 0 when the cross product is below epsilon.
  static int DirectLeftRight(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3);
  // A point on an edge counts as on the non-negative side of that edge.
  static bool IsPointInTriangle(engine::Vector2 pt, engine::Vector2 v1, engine::Vector2 v2, engine::Vector2 v3);
  static float sign(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3);

  // Line helpers (kept for tools; the battle does not use them).
  static LineAB Line(engine::Vector2 pA, engine::Vector2 pB);
  static void Line(engine::Vector2 pA, engine::Vector2 pB, float& a, float& b, float& c);
  // Whether segments A1B1 and A2B2 cross (each end's line value products below epsilon).
  static bool IsIntersect(engine::Vector2 A1, engine::Vector2 B1, engine::Vector2 A2, engine::Vector2 B2);
  static bool IsIntersect(engine::Vector2 A1, engine::Vector2 B1, engine::Vector2 A2, engine::Vector2 B2, float a1,
                          float b1, float c1, float a2, float b2, float c2);
  static bool IsIntersect(const LineAB& line1, const LineAB& line2);
  // The crossing point of two lines, pNull when they are parallel.
  static engine::Vector2 GetPosIntersect(engine::Vector2 A1, engine::Vector2 B1, engine::Vector2 A2,
                                         engine::Vector2 B2);
  static engine::Vector2 GetPosIntersect(float a1, float b1, float c1, float a2, float b2, float c2);
  static engine::Vector2 GetPosIntersect(const LineAB& line1, const LineAB& line2);
  // Distance from a point to a line; 100000 for a line whose two points coincide.
  static float DisWithLine(engine::Vector2 p, engine::Vector2 A, engine::Vector2 B);
  static float DisWithLine(engine::Vector2 p, float a, float b, float c);
  static float DisWithLine(engine::Vector2 p, const LineAB& line);
  // The point of line AB at a given x (TypeXY::X) or y (TypeXY::Y).
  static engine::Vector2 GetPosInLineAB(engine::Vector2 A, engine::Vector2 B, float value, TypeXY typeXY);
  // n! as a 32-bit product; values past 12! do not fit and give INT_MAX with a log line.
  static int Factorial(int n);

  // Breadth-first search over grid points one unit apart (neighbours share x and differ
  // by exactly 1 in y, or the other way round). The path runs from A to B, A and B
  // included; empty (with a log line) when B cannot be reached.
  static std::vector<engine::Vector2> BFS(const std::vector<engine::Vector2>& lisPoint, engine::Vector2 A,
                                          engine::Vector2 B);
  // Every point reached from A, A first, in the order found.
  static std::vector<engine::Vector2> BFS(const std::vector<engine::Vector2>& lisPoint, engine::Vector2 A);

  // The Catmull-Rom counterpart of GetLisPosBezier: a spline through the points, then the
  // same even spacing. The dense form has 18 n + 1 points for n >= 2 input points.
  static void GetLisPosTypeRoadMapMorvane(const std::vector<engine::Vector3>& lisPosToDraw,
                                          std::vector<engine::Vector3>& lisPosOut,
                                          std::vector<float>& lisPathAngleEachPosOut, float smooth, bool isMoveRacing);
  static void GetLisPosTypeRoadMapMorvane(const std::vector<engine::Vector3>& lisPosToDraw,
                                          std::vector<engine::Vector3>& lisPosOut, float smooth, bool isMoveRacing);
  static std::vector<engine::Vector3> GetLisPosTypeRoadMapMorvane(const std::vector<engine::Vector3>& arrPosToDraw);
  // The input with one point added at each end (the joint's far neighbours on a closed path).
  static std::vector<engine::Vector3> PathControlPointGenerator(const std::vector<engine::Vector3>& path);
  // The uniform Catmull-Rom spline over the n + 2 control points at t in [0, 1].
  static engine::Vector3 Interp(const std::vector<engine::Vector3>& pts, float t);

  // Control points -> a 126-point Bezier curve -> evenly spaced points, with a path
  // angle per point. The out lists are replaced.
  static void GetLisPosBezier(const std::vector<engine::Vector3>& lisPosToDraw, std::vector<engine::Vector3>& lisPosOut,
                              std::vector<float>& lisPathAngleEachPosOut, float smooth, bool isMoveRacing);
  // The same without angles.
  static void GetLisPosBezier(const std::vector<engine::Vector3>& lisPosToDraw, std::vector<engine::Vector3>& lisPosOut,
                              float smooth, bool isMoveRacing);
  // The dense curve alone: always 126 points (empty for no control points).
  static std::vector<engine::Vector3> GetLisPosBezier(const std::vector<engine::Vector3>& arrPosToDraw);

  // Resamples a polyline into points one step apart, with a path angle per point. The
  // segment end points in arrPoint are overwritten where a segment is cut short.
  static void GetLisPointSmootAndLisAngleEachPoint(std::vector<engine::Vector3>& arrPoint, float smootPoitMove,
                                                   bool isMoveRacing, std::vector<engine::Vector3>& lisPosOut,
                                                   std::vector<float>& lisPathAngleOut);
  static void GetLisPointSmootAndLisAngleEachPoint(std::vector<engine::Vector3>& arrPoint, float smootPoitMove,
                                                   bool isMoveRacing, std::vector<engine::Vector3>& lisPosOut);

  // One point of the curve: the Bezier curve of P0, P0, P1, ..., P(n-1) (the first
  // control point counted twice, so the degree is n).
  static engine::Vector3 B(float t, const std::vector<engine::Vector3>& P);
  // Binomial coefficient n over i.
  static int C(int n, int i);
};

}  // namespace game
