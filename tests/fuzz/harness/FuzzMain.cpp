// The libFuzzer program of one entry point (TD_FUZZ_NAME). Besides the sanitizers' faults
// it stops on an input that takes longer than TD_FUZZ_TIME_LIMIT_MS (100 by default; timed
// twice, so a busy machine alone does not stop it) or whose heap grows by more than
// TD_FUZZ_MEMORY_LIMIT_MB (64 by default) while it runs.
#include <sanitizer/allocator_interface.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzWorld.h"

namespace {

fuzz::Entry entry = nullptr;
long timeLimitMs = 100;
size_t memoryLimit = size_t{64} << 20;

std::atomic<long long> inUse{0};
std::atomic<long long> peak{0};

void OnMalloc(const volatile void*, size_t size) {
  const long long now = inUse += static_cast<long long>(size);
  long long seen = peak.load(std::memory_order_relaxed);
  while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
  }
}

void OnFree(const volatile void* ptr) {
  if (ptr) inUse -= static_cast<long long>(__sanitizer_get_allocated_size(const_cast<const void*>(ptr)));
}

long Setting(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// Milliseconds the input takes, and the most its heap grew meanwhile.
long Run(const uint8_t* data, size_t size, long long* grew) {
  const long long start = inUse.load();
  peak = start;
  const auto t0 = std::chrono::steady_clock::now();
  entry(data, size);
  const auto t1 = std::chrono::steady_clock::now();
  *grew = peak.load() - start;
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(t1 - t0).count());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const fuzz::Target* target = fuzz::FindTarget(TD_FUZZ_NAME);
  if (!target) {
    std::fprintf(stderr, "no fuzz target %s\n", TD_FUZZ_NAME);
    std::abort();
  }
  entry = target->entry;
  timeLimitMs = Setting("TD_FUZZ_TIME_LIMIT_MS", 100);
  memoryLimit = static_cast<size_t>(Setting("TD_FUZZ_MEMORY_LIMIT_MB", 64)) << 20;
  __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
  // The first input pays for what is made once per process.
  long long grew = 0;
  Run(reinterpret_cast<const uint8_t*>(""), 0, &grew);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  long long grew = 0;
  long ms = Run(data, size, &grew);
  if (ms > timeLimitMs) ms = Run(data, size, &grew);
  if (ms > timeLimitMs) {
    std::fprintf(stderr, "fuzz property broken: the input took %ld ms (limit %ld ms)\n", ms, timeLimitMs);
    std::abort();
  }
  if (grew > static_cast<long long>(memoryLimit)) {
    std::fprintf(stderr, "fuzz property broken: the input's heap grew by %lld MiB (limit %zu MiB)\n", grew >> 20,
                 memoryLimit >> 20);
    std::abort();
  }
  return 0;
}
