/*
 * Keeps a list of timed motions on an object, and hands each one's eased progress to its function
 * at every update. Callbacks may start or stop motions while the list is being walked, so stopping
 * marks a motion as over, and shared ownership keeps it alive until the walk is done.
 */
#include "engine/anim/motion.h"

#include <utility>

#include "engine/scene/frame_time.h"
#include "engine/scene/object.h"

namespace cw {

struct Motion::Running {
  void Advance(float step) {
    elapsed += step;
    if (elapsed < seconds) return apply(Eased(ease, elapsed / seconds));
    isOver = true;
    // Gives 1 directly, since a curve such as OutExpo would end at 1 - 1/1024.
    apply(1);
    if (onComplete) onComplete();
  }

  float seconds;
  Ease ease;
  std::function<void(float)> apply;
  Action onComplete;
  float elapsed = 0;
  bool isOver = false;
};

void Motion::Run(Object& object, float seconds, Ease ease, std::function<void(float)> apply,
                 Action onComplete) {
  auto motion =
      std::make_shared<Running>(Running{seconds, ease, std::move(apply), std::move(onComplete)});
  // Without a duration, the end value and the completion come before Run returns, and nothing is
  // divided by zero.
  if (seconds <= 0) return motion->Advance(0);
  object.GetOrAdd<Motion>().motions.push_back(std::move(motion));
}

void Motion::ScaleTo(Object& object, float seconds, Vec2 scale, Ease ease, Action onComplete) {
  // The starting value is taken now, when the motion is requested, not at its first update.
  const auto apply = [&object, from = object.LocalScale(), scale](float progress) {
    object.SetLocalScale(Lerp(from, scale, progress));
  };
  Run(object, seconds, ease, apply, std::move(onComplete));
}

void Motion::MoveTo(Object& object, float seconds, Vec2 position, Ease ease, Action onComplete) {
  const auto apply = [&object, from = object.LocalPosition(), position](float progress) {
    object.SetLocalPosition(Lerp(from, position, progress));
  };
  Run(object, seconds, ease, apply, std::move(onComplete));
}

void Motion::StopAll(Object& object) {
  auto* self = object.Get<Motion>();
  if (self == nullptr) return;
  // Emptying the list is not enough: a walk in OnUpdate may hold a copy of it, and skips by this
  // flag.
  for (const auto& motion : std::exchange(self->motions, {})) motion->isOver = true;
}

void Motion::OnUpdate() {
  // A copy, since a completion may start and stop motions.
  for (const auto& motion : std::vector(motions)) {
    if (!motion->isOver && IsLive()) motion->Advance(Time::Delta());
  }
  std::erase_if(motions, [](const auto& motion) { return motion->isOver; });
}

}  // namespace cw
