/*
 * Presents a stage with its cake and a multiplier that changes once, and on entry runs the world
 * map's callback, marks the stage as started and closes itself.
 */
#include "progression/cards/showcases/popup_new_factory.h"

#include <utility>

#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "state/stage/stage_data.h"

namespace cw {

CW_COMPONENT(PopupNewFactory);

void PopupNewFactory::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("valueLabel", valueLabel);
  bind.Ref("spriteCake", spriteCake);
  bind.Click("OnValueChangingAnimationFinished",
             &PopupNewFactory::OnValueChangingAnimationFinished);
  bind.Click("OnClickEnter", &PopupNewFactory::OnClickEnter);
}

void PopupNewFactory::Show(std::string_view cakeSpriteName, std::shared_ptr<StageData> stageData,
                           int prevValue, Action closeWorldmap) {
  Show();
  currentStageData = std::move(stageData);
  worldmapOnClickClose = std::move(closeWorldmap);
  spriteCake->SetPicture(cakeSpriteName);
  ShowValue(prevValue);
}

void PopupNewFactory::OnValueChangingAnimationFinished() {
  const StageRow* row = currentStageData ? currentStageData->stageInfo() : nullptr;
  // The label holds the previous value until this runs: with a prevValue of 1 and a GetAdd of 3 it
  // goes from X1 to X3. Without a stage row the old value stays.
  if (row != nullptr) ShowValue(row->GetAdd);
}

void PopupNewFactory::ShowValue(int value) { valueLabel->SetText(Format("X{0}", value)); }

void PopupNewFactory::OnClickEnter() {
  // A tap while the popup is not valid must neither run the map's callback nor mark the stage.
  if (!is_valid_popup()) return;
  if (worldmapOnClickClose) worldmapOnClickClose();
  if (currentStageData) currentStageData->IsStageStart = true;
  OnClickClose();
}

}  // namespace cw
