#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack };

// The eased fraction of t in 0..1; every curve gives 0 at 0 and 1 at 1 (OutBack
// overshoots past 1 on the way).
float Eased(Ease ease, float t);

}  // namespace engine
