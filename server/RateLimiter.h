#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

// Token buckets by key ("p:" + player, "d:" + device digest), thread-safe.
class RateLimiter {
 public:
  RateLimiter(double perSecond, double burst) : perSecond_(perSecond), burst_(burst) {}
  // Takes one token; false when the bucket is empty.
  bool Allow(const std::string& key, double nowSeconds);

 private:
  struct Bucket {
    double tokens = 0;
    double last = 0;
  };
  double perSecond_;
  double burst_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace server
