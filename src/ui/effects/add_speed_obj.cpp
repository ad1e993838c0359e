/*
 * Shows a saved time that rises and fades, then deactivates its object, which in turn runs the
 * finish callback through OnDisable.
 */
#include "ui/effects/add_speed_obj.h"

#include "engine/anim/tweens.h"
#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"

namespace cw {

CW_COMPONENT(addSpeedObj);

void addSpeedObj::Bind(Binder& bind) {
  bind.Ref("mValue", mValue);
  bind.Ref("fade", fade);
  bind.Ref("rise", rise);
  bind.Value("rise-height", riseHeight);
  bind.Click("OnFaded", &addSpeedObj::OnFaded);
}

void addSpeedObj::Show(float value) {
  // Read from the present parent, so the label must be attached before Show.
  const bool inUI = Owner().IsInUI();
  mValue->SetSortingLayer(inUI ? "Default" : "FrontEffect");
  // The height is in design pixels, and the floor counts in its own units.
  rise->to = {0, inUI ? riseHeight : riseHeight / Object::kPixelsPerFloorUnit};
  fade->Restart();
  rise->Restart();
  mValue->SetText(Format("-{0:F2}s", value));
}

void addSpeedObj::OnDisable() {
  if (finishCallback) finishCallback(Owner());
}

void addSpeedObj::OnFaded() { Owner().SetActive(false); }

}  // namespace cw
