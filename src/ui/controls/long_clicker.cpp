/*
 * Times a press from OnPress and judges it in UpdateLongClick, which has to be called repeatedly
 * while the press lasts.
 */
#include "ui/controls/long_clicker.h"

#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/scene/frame_time.h"

namespace cw {
namespace {

constexpr double kHoldSeconds = 0.5;
constexpr float kSlackInches = 0.1f;

}  // namespace

void LongClicker::OnPress(bool pressed) {
  // A release also lands here and cancels a press not yet judged.
  pressStartTime.reset();
  if (!pressed || !isLongClickEnabled) return;
  // A release leaves this flag alone, so the click that follows can still read it.
  longClickHandled = false;
  pressStartTime = Time::RealNow();
  pressStartPos = Input::Current().PointerPosition();
}

void LongClicker::UpdateLongClick() {
  if (!pressStartTime || Time::RealNow() - *pressStartTime <= kHoldSeconds) return;
  // Cleared before the tests, so a press that fails them gets no second try.
  pressStartTime.reset();
  const Input& input = Input::Current();
  const float slid = (input.PointerPosition() - pressStartPos).Length();
  const bool isHeldStill =
      !input.Touches().empty() && slid < kSlackInches * Host::Current().device.Dpi();
  if (!isHeldStill || !onLongClickHandler) return;
  longClickHandled = true;
  onLongClickHandler();
}

}  // namespace cw
