#pragma once

namespace cw {

/// Turns real time, in seconds, into a steady number of frames.
class FramePacer {
 public:
  /// A longer backlog is dropped: catching up with it would only make the next one.
  static constexpr int kMostFramesAtOnce = 6;
  /// A gap this long means that the machine slept.
  static constexpr double kSleepSeconds = 5;

  explicit FramePacer(double now) : nextFrame(now) {}

  bool HasSlept(double now) const { return now - nextFrame > kSleepSeconds; }
  /// The frames that have fallen due since the last call.
  int TakeDueFrames(double now);
  double SecondsToNextFrame(double now) const { return nextFrame - now; }

 private:
  double nextFrame;
};

}  // namespace cw
