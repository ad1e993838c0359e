/*
 * Shows the points of one milestone and switches its icon and label place when the race points
 * reach it. setData stores the threshold before it calls setValueCheck, which compares it with the
 * current record and can be called again after each change of points.
 */
#include "events/race/item_stage_race_value.h"

#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "state/me.h"
#include "state/user_data.h"

namespace cw {
namespace {

/// Ahead, the amount stands beneath the milestone; once reached, on its medal.
constexpr Vec2 kAheadLabelPlace{0, -29};

}  // namespace

CW_COMPONENT(ItemStageRaceValue);

void ItemStageRaceValue::Bind(Binder& bind) {
  bind.Ref("Sprite_BG", spBG);
  bind.Ref("Sprite_Icon", spIcon);
  bind.Ref("Label", lbValue);
}

void ItemStageRaceValue::setData(int ownOrder, int needValue) {
  order = ownOrder;
  _needValue = needValue;
  lbValue->SetText(Format("{0}", needValue));
  setValueCheck();
}

// The threshold itself counts as reached: a milestone of 10 is reached at 10 points, not at 9.
bool ItemStageRaceValue::IsReached() const { return Me::Home().raceData.racePoint >= _needValue; }

void ItemStageRaceValue::setValueCheck() {
  const bool reached = IsReached();
  spIcon->SetPicture(reached ? kReachedIcon : kAheadIcon);
  // Both places are set outright, so the label also returns beneath the milestone if the points
  // drop.
  lbValue->Owner().SetLocalPosition(reached ? Vec2{} : kAheadLabelPlace);
}

void ItemStageRaceValue::setBG(std::string_view spriteName) { spBG->SetPicture(spriteName); }

void ItemStageRaceValue::setValue(std::string_view text) { lbValue->SetText(text); }

}  // namespace cw
