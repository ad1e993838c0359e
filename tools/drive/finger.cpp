#include "drive/finger.h"

#include <algorithm>

#include "drive/driver.h"
#include "drive/screen_view.h"
#include "engine/base/screen.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"

namespace cw {
namespace {

/// Floor objects closer than this to the top or bottom edge lie under the HUD or the quest bar.
constexpr float kEdgeMargin = 300;
/// The finger's path for one pan, in design pixels; the floor follows the finger.
constexpr float kLongestPan = 500;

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
  const auto screen = driver.View();
  const auto point = screen->Shows(object) ? screen->TapPoint(object) : std::nullopt;
  if (!point) return false;
  driver.Tap(FlipY(*point));
  return true;
}

bool Finger::Press(std::string_view name) {
  const auto screen = driver.View();
  for (const Object* object : screen->FindAll(name)) {
    if (!AnswersTaps(*object)) continue;
    if (const auto point = screen->TapPoint(*object)) {
      driver.Tap(FlipY(*point));
      return true;
    }
  }
  return false;
}

bool Finger::PanTo(const Object& object) {
  // Screen points count up from the bottom; the finger moves the floor with it.
  const Vec2 screen = Screen::Current().Size();
  const float y = object.ScreenPosition().y;
  float shift = 0;
  if (y < kEdgeMargin) shift = kEdgeMargin - y;
  if (y > screen.y - kEdgeMargin) shift = screen.y - kEdgeMargin - y;
  if (shift == 0) return false;
  shift = std::clamp(shift, -kLongestPan, kLongestPan);
  const Vec2 from = screen / 2 + Vec2{0, shift / 2};
  driver.Drag(from, {from.x, from.y - shift});
  return true;
}

}  // namespace cw
