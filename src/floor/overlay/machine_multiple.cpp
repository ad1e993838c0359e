/*
 * Shows a multiplier text that follows an object on the floor until its template ends the show.
 * Show places it, pans the floor there and dims it; EndTween lifts the dimming and then runs the
 * caller's callback.
 */
#include "floor/overlay/machine_multiple.h"

#include <utility>

#include "engine/scene/scene.h"
#include "engine/scene/ui_root.h"
#include "engine/widgets/label.h"
#include "floor/factory_mgr.h"
#include "mainscreen/tycoon_facade.h"

namespace cw {
namespace {

/// In the UI's world units.
constexpr Vec2 kLift{0, 0.1f};

}  // namespace

CW_COMPONENT(MachineMultiple);

void MachineMultiple::Bind(Binder& bind) {
  bind.Ref("LabelMultiple", LabelMultiple);
  bind.Click("EndTween", &MachineMultiple::EndTween);
}

void MachineMultiple::Show(Object& parent, std::string_view multiValue, Action onEnd) {
  worldParent = &parent;
  onEventEndTween = std::move(onEnd);
  LabelMultiple->SetText(multiValue);
  UpdatePosition();
  if (FactoryMgr* floor = TycoonFacade::factoryMgr()) {
    floor->PanTo(parent.WorldPosition().y);
    floor->ActiveDim(true);
  }
}

void MachineMultiple::UpdatePosition() {
  // Without a parent the widget stays where it last stood.
  if (!worldParent) return;
  Owner().SetWorldPosition(UIRoot::FromFloor(worldParent->WorldPosition()) + kLift);
}

void MachineMultiple::EndTween() {
  Owner().Destroy();
  if (FactoryMgr* floor = TycoonFacade::factoryMgr()) floor->ActiveDim(false);
  // The callback is taken out before it runs, so a repeated EndTween finds nothing left to call.
  if (const Action onEnd = std::exchange(onEventEndTween, nullptr)) onEnd();
}

}  // namespace cw
