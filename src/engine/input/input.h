#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace cw {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger, or the mouse with its button down. In screen points: design pixels, y up.
struct Touch {
  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  /// The movement since the previous frame.
  Vec2 delta;
};

/// What the player did in this frame.
///
/// The window, the driver or a test reports events at any time; they show from the next
/// `BeginFrame`. A touch never begins and ends in one frame, however quick it was.
class Input {
 public:
  static constexpr int kMouseFinger = 0;
  /// Stands in `TypedText` for the key that erases, and for the one that submits.
  static constexpr char kBackspace = '\b';
  static constexpr char kEnter = '\n';

  static Input& Current();

  /// The oldest first.
  std::span<const Touch> Touches() const { return touches; }
  /// Where the first touch is, or else where the mouse or the last touch was.
  Vec2 PointerPosition() const { return touches.empty() ? pointer : touches.front().position; }
  /// Where the mouse is; nothing if it is outside the window or a finger was used last.
  std::optional<Vec2> MousePosition() const { return mouse; }
  bool BackPressed() const { return keys.back; }
  /// Notches turned, positive away from the player.
  float Wheel() const { return keys.wheel; }
  /// UTF-8, in the order typed.
  const std::string& TypedText() const { return keys.text; }

  void Press(Vec2 position, int fingerId = kMouseFinger);
  void Move(Vec2 position, int fingerId = kMouseFinger);
  void Release(Vec2 position, int fingerId = kMouseFinger);
  /// Takes every touch away without a release, as when the window is minimised.
  void CancelTouches();
  void Hover(std::optional<Vec2> position);
  void PressBack() { pendingKeys.back = true; }
  void TurnWheel(float notches) { pendingKeys.wheel += notches; }
  void Type(std::string_view text) { pendingKeys.text += text; }

  void BeginFrame();

 private:
  struct Keys {
    bool back = false;
    float wheel = 0;
    std::string text;
  };

  /// False if the event must wait for the next frame.
  bool Apply(const Touch& event);

  std::vector<Touch> touches;
  std::deque<Touch> pendingTouches;
  Keys keys;
  Keys pendingKeys;
  Vec2 pointer;
  std::optional<Vec2> mouse;
};

}  // namespace cw
