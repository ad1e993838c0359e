#pragma once

#include <chrono>
#include <cstdint>
#include <map>

namespace cw {

/// Durations, kept to within 1 %, so that days of frames take no more memory than a minute's.
class FrameTimes {
 public:
  template <class Work>
  void Measure(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }

  void Add(double milliseconds);
  /// In milliseconds; 0 when nothing was measured.
  double Percentile(int percent) const;

 private:
  std::map<int, std::int64_t> countByBucket;
  std::int64_t count = 0;
};

}  // namespace cw
