/*
 * Files each duration under the rounded logarithm of its length, one bucket per 1 % step, and
 * reads a percentile by walking the ordered buckets from the shortest.
 */
#include "drive/frame_times.h"

#include <algorithm>
#include <cmath>

namespace cw {
namespace {

constexpr double kBucketRatio = 1.01;
constexpr double kResolution = 1e-4;

}  // namespace

void FrameTimes::Add(double milliseconds) {
  const double bucket = std::log(std::max(milliseconds, kResolution)) / std::log(kBucketRatio);
  ++countByBucket[static_cast<int>(std::lround(bucket))];
  ++count;
}

double FrameTimes::Percentile(int percent) const {
  std::int64_t seen = 0;
  for (const auto& [bucket, inBucket] : countByBucket) {
    seen += inBucket;
    // With 200 durations, percentile 95 stops where the running count reaches 190.
    if (seen * 100 >= count * percent) {
      return std::round(std::pow(kBucketRatio, bucket) / kResolution) / (1 / kResolution);
    }
  }
  return 0;
}

}  // namespace cw
