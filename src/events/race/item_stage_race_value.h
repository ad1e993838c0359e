#pragma once

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace cw {

class Label;
class Sprite;

/// A milestone on the race's ladder: the points that reach it, lit once they are reached.
class ItemStageRaceValue : public Component {
 public:
  static constexpr std::string_view kAheadIcon = "Factory_01";
  static constexpr std::string_view kReachedIcon = "Factory_";

  void setData(int order, int needValue);
  void setValueCheck();
  void setBG(std::string_view spriteName);
  void setValue(std::string_view text);

  bool IsReached() const;

  void Bind(Binder& bind) override;

 private:
  Handle<Sprite> spBG;
  Handle<Sprite> spIcon;
  Handle<Label> lbValue;
  int order = 0;
  int _needValue = 0;
};

}  // namespace cw
