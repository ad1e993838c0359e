#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/screen.h"
#include "engine/data/json.h"

namespace cw {

class Collider;
class Object;

/// Scripts count from the top left corner and the engine from the bottom left; this turns either
/// into the other.
inline Vec2 FlipY(Vec2 point) { return {point.x, Screen::Current().Size().y - point.y}; }

/// Whether `name` is the object's name, or the tail of its path. Steps of the path may be left out:
/// "PopupShop/btnClose" also finds a button that lies deeper in the popup.
bool IsNamed(const Object& object, std::string_view name);

/// What a player would see, and could tap, at this moment. Valid until the next frame.
class ScreenView {
 public:
  /// An object with something to draw or to tap, of which some is on the screen.
  struct Item {
    /// It has a collider, and some of that is not covered.
    bool IsTappable() const;

    Object* object = nullptr;
    /// In screen points, cut to what shows.
    Rect rect;
    std::string text;
    const Collider* collider = nullptr;
  };

  ScreenView();

  /// What is drawn, back to front, and then what can only be tapped.
  const std::vector<Item>& Items() const { return items; }
  /// Whether the object shows something, itself or in a descendant.
  bool Shows(const Object& object) const;
  /// The objects of that name that show something.
  std::vector<Object*> FindAll(std::string_view name) const;
  /// The texts that show in and beneath an object.
  std::vector<std::string> TextsOf(const Object& object) const;

  /// A screen point at which a finger would reach the object; nothing if it is covered.
  std::optional<Vec2> TapPoint(const Object& object) const;
  /// What a finger at a screen point would hit first.
  static Collider* HitAt(Vec2 point);
  /// The visible bounds of an object that shows.
  Rect BoundsOf(const Object& object) const;

  /// The answer to `ui`.
  Json ToJson() const;
  /// What can be tapped and read, in one line.
  std::string Summary() const;

 private:
  std::vector<Item> items;
};

}  // namespace cw
