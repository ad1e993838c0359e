#pragma once

#include <string_view>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace cw {

class Button;
class Label;
class ProgressBar;
class Sprite;

/// The widget over an event's point station: what is in the box, what a cycle makes, and the
/// button that buys levels.
class EventPointUI : public Component {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Item/EventPointUI";

  /// In the UI's world units, as `UIRoot::FromFloor` gives them. The box's count goes back over
  /// the box.
  void UpdatePos(Vec2 pos);
  /// The count of what is in the station's box, which stands over the box.
  Object& PointBox() { return *pointBox; }
  void RedrawAll();
  /// Both draw from the current record, and do nothing in the main game.
  void RedrawPoint();
  void RedrawUpgrade();
  void OnClick_Upgrade();

  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;

  Handle<Object> pointBox;
  Vec2 pointBoxPlace;
  Handle<Button> btnUpgrade;
  Handle<ProgressBar> barNow;
  Handle<ProgressBar> barNext;
  Handle<Label> lbUpValue;
  Handle<Label> lbPrice;
  Handle<Label> lbCreateValue;
  Handle<Label> lbCreateTimer;
  Handle<Label> lbPoint;
  Handle<Object> spX2;
  Handle<Sprite> spIcon;
  Handle<Sprite> spCreateIcon;
};

}  // namespace cw
