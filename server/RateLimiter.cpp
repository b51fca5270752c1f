/*
 * Refills a key's bucket from the time elapsed since its last call, so no timer is needed.
 */
#include "server/RateLimiter.h"

#include <algorithm>

namespace server {

bool RateLimiter::Allow(const std::string& key, double nowSeconds) {
  std::lock_guard lock(mutex_);
  // Full buckets carry no information; dropping them keeps the map small.
  if (buckets_.size() > 100'000) {
    for (auto it = buckets_.begin(); it != buckets_.end();) {
      // An erased key comes back at `burst_`, the level it had already refilled to.
      if (it->second.tokens + (nowSeconds - it->second.last) * perSecond_ >= burst_) {
        it = buckets_.erase(it);
      } else {
        ++it;
      }
    }
  }
  auto [it, fresh] = buckets_.try_emplace(key, Bucket{burst_, nowSeconds});
  Bucket& b = it->second;
  if (!fresh) {
    // At 2 per second and burst 5, 1 token after 3 seconds gives min(5, 7) = 5.
    b.tokens = std::min(burst_, b.tokens + std::max(0.0, nowSeconds - b.last) * perSecond_);
    b.last = nowSeconds;
  }
  // A refused call still keeps the fraction refilled above.
  if (b.tokens < 1.0) return false;
  b.tokens -= 1.0;
  return true;
}

}  // namespace server
