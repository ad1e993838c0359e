/*
 * Shows the points one step needs as a shortened number, and switches background and outline when
 * told that the step is reached.
 */
#include "events/points/item_point_pass_count.h"

#include "core/util.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "events/points/ladder.h"

namespace cw {
namespace {

constexpr Color kUnreachedOutline = Color::FromBytes(118, 0, 66);

}  // namespace

CW_COMPONENT(ItemPointPassCount);

void ItemPointPassCount::Bind(Binder& bind) {
  bind.Ref("spBG", spBG);
  bind.Ref("lbPoint", lbPoint);
}

void ItemPointPassCount::setPoint(const BigInt& point) {
  lbPoint->SetText(Util::ConvertNumberToShort(point));
}

void ItemPointPassCount::setPointCheck(bool reached) {
  spBG->SetPicture(reached ? "PointPass_Bg_Enable" : "PointPass_Bg_Disable");
  // The reached outline is the one the reward cells use, so marker and rewards match once a step
  // is reached.
  lbPoint->SetOutlineColor(reached ? kReachedStep.outline : kUnreachedOutline);
}

}  // namespace cw
