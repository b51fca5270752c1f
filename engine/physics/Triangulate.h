#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace engine {

// Ear-clipping triangulation of a simple polygon given as its outline, in either winding.
// Gives 3 * (n - 2) indices into the points, every triangle wound the same way as the
// polygon itself (a counter-clockwise outline gives counter-clockwise triangles); nothing
// for 2 points or fewer. A self-crossing or degenerate outline still gets n - 2 triangles
// (some may be thin or overlap), so the caller never loops on bad data.
std::vector<int> Triangulate(const std::vector<Vector2>& points);

}  // namespace engine
