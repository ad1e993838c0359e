/*
 * Holds what the kinds of rail share: the belt's clip and its speed, the layer number, the
 * direction and the end point that is read from the scene.
 */
#include "floor/rails/base_rail.h"

#include "core/const_string.h"
#include "engine/anim/rig.h"
#include "engine/data/format.h"
#include "engine/scene/scene.h"

namespace cw {

void BaseRail::Bind(Binder& bind) {
  bind.Enum("direction", direction, {{"left", DIRECTION::LEFT}, {"right", DIRECTION::RIGHT}});
  bind.Ref("TransRoot", TransRoot);
  bind.Ref("TransEnd", TransEnd);
  bind.Ref("SpineRail", SpineRail);
}

void BaseRail::Init(std::string_view railAni, int layer) {
  railLayer = layer;
  SpineRail->Play(Format(ConstString::StrRailRunFmt, railAni), /*loop=*/true);
}

void BaseRail::RunTailBelt(std::string_view railAni) {
  SpineRail->Play(Format(ConstString::StrRailTailFmt, railAni), /*loop=*/true);
}

void BaseRail::SetDirection(DIRECTION dir) {
  direction = dir;
  // Only TransRoot is scaled, so what hangs below it is mirrored along x, while the rail's own
  // position, which is its start point, stays put.
  TransRoot->SetLocalScale({MirrorScale(dir), 1});
}

Vec2 BaseRail::GetEndPos() const { return TransEnd->WorldPosition(); }

void BaseRail::ChangeRailTimeScale(float ratio) { SpineRail->SetTimeScale(ratio); }

}  // namespace cw
