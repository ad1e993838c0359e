#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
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
  /// Counts only the processor's time for this process, which other work on the machine does
  /// not lengthen.
  template <class Work>
  void MeasureProcessor(Work work) {
    const std::clock_t start = std::clock();
    work();
    Add(static_cast<double>(std::clock() - start) * 1000 / CLOCKS_PER_SEC);
  }

  void Add(double milliseconds);
  /// In milliseconds; 0 when nothing was measured.
  double Percentile(int percent) const;

 private:
  std::map<int, std::int64_t> countByBucket;
  std::int64_t count = 0;
};

}  // namespace cw
