#include "drive/finger.h"

#include <algorithm>

#include "drive/driver.h"
#include "drive/screen_view.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"

namespace cw {
namespace {

/// Floor objects closer than this to the top or bottom edge lie under the HUD or the quest bar.
constexpr float kEdgeMargin = 300;
/// The finger's path for one pan, in design pixels; the floor follows the finger.
constexpr float kLongestPan = 500;
constexpr float kPanX = kScreenSize.x / 2;
constexpr float kPanMiddleY = kScreenSize.y / 2;

bool AnswersTaps(const Object& object) {
  const Button* button = object.Get<Button>();
  return button == nullptr || button->IsEnabled();
}

}  // namespace

bool Finger::Tap(std::string_view name) {
  if (!driver.CanTap(name)) return false;
  driver.Tap(name);
  return true;
}

bool Finger::Tap(const Object& object) {
  const ScreenView view;
  const auto point = view.Shows(object) ? view.TapPoint(object) : std::nullopt;
  if (!point) return false;
  driver.Tap(FlipY(*point));
  return true;
}

bool Finger::Press(std::string_view name) {
  const ScreenView view;
  for (const Object* object : view.FindAll(name)) {
    if (!AnswersTaps(*object)) continue;
    if (const auto point = view.TapPoint(*object)) {
      driver.Tap(FlipY(*point));
      return true;
    }
  }
  return false;
}

bool Finger::PanTo(const Object& object) {
  // Screen points count up from the bottom; the finger moves the floor with it.
  const float y = object.ScreenPosition().y;
  float shift = 0;
  if (y < kEdgeMargin) shift = kEdgeMargin - y;
  if (y > kScreenSize.y - kEdgeMargin) shift = kScreenSize.y - kEdgeMargin - y;
  if (shift == 0) return false;
  shift = std::clamp(shift, -kLongestPan, kLongestPan);
  const Vec2 from{kPanX, kPanMiddleY + shift / 2};
  driver.Drag(from, {kPanX, from.y - shift});
  return true;
}

}  // namespace cw
