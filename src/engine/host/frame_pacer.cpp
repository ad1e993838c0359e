/*
 * Counts the steps that have fallen due by `now`; past six, the schedule restarts one step ahead.
 */
#include "engine/host/frame_pacer.h"

#include "engine/scene/frame_time.h"

namespace cw {

int FramePacer::TakeDueFrames(double now) {
  int frames = 0;
  for (; nextFrame <= now && frames < kMostFramesAtOnce; ++frames) nextFrame += Time::kFixedStep;
  if (nextFrame <= now) nextFrame = now + Time::kFixedStep;
  return frames;
}

}  // namespace cw
