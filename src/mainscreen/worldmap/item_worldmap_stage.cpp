/*
 * Draws one stop of the world map and turns a tap on it into entering its stage. The page hands
 * over its close action through Init and calls Show on each redraw. What Show puts on screen is
 * also the item's state, since the queries read it back from the widgets.
 */
#include "mainscreen/worldmap/item_worldmap_stage.h"

#include <utility>

#include "engine/data/format.h"
#include "engine/data/text.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/user_data.h"

namespace cw {

CW_COMPONENT(ItemWorldmapStage);

void ItemWorldmapStage::Bind(Binder& bind) {
  bind.Ref("SpriteMainImage", SpriteMainImage);
  bind.Ref("LabelIndex", LabelIndex);
  bind.Ref("SpriteCake", SpriteCake);
  bind.Ref("BoxCollider", BoxCollider);
  bind.Ref("currentStageSign", currentStageSign);
  bind.Ref("clearStageStamp", clearStageStamp);
  bind.Ref("disableSign", disableSign);
  bind.Click("OnClickCurrentStage", &ItemWorldmapStage::OnClickCurrentStage);
}

int ItemWorldmapStage::StageIdx() const {
  // -1 marks an id not read yet, so the name is parsed once and kept. The owner must be named
  // before the first successful call, as a later rename goes unnoticed.
  if (stageIdx == -1) stageIdx = ParseNumber<int>(Owner().Name()).value_or(-1);
  return stageIdx;
}

void ItemWorldmapStage::Init(Action close) { onClickClose = std::move(close); }

void ItemWorldmapStage::Show(int index, std::string_view spriteName, bool isCleared,
                             bool isProcessing) {
  Owner().SetActive(true);
  stageCakeName = spriteName;
  const bool isReached = isCleared || isProcessing;
  SpriteMainImage->Owner().SetActive(isReached);
  disableSign->SetActive(!isReached);
  LabelIndex->SetText(Format("{0}", index));
  SpriteCake->Owner().SetActive(isReached && !spriteName.empty());
  if (!spriteName.empty()) SpriteCake->SetPicture(spriteName);
  currentStageSign->SetActive(isProcessing);
  clearStageStamp->SetActive(isCleared);
  BoxCollider->SetTappable(isProcessing);
}

bool ItemWorldmapStage::IsCleared() const { return clearStageStamp->IsActiveSelf(); }

bool ItemWorldmapStage::IsProcessing() const { return currentStageSign->IsActiveSelf(); }

bool ItemWorldmapStage::IsTappable() const { return BoxCollider->IsTappable(); }

void ItemWorldmapStage::OnClickCurrentStage() {
  UserData& record = Me::Home();
  const std::shared_ptr<StageData>& stage = record.CurrentStageData;
  // The tap flag dates from the last redraw, while the record is read now. If the map already
  // flags the next stage but the record still stands on the old one, the tap does nothing.
  if (!stage || record.CurrentStageIdx() != StageIdx()) return;
  MainUI* mainUI = TycoonFacade::mainUI();
  if (mainUI == nullptr) return;
  if (!stage->IsStageStart) {
    // The popup receives the close action, so this branch leaves the map open; a stage already
    // started closes it directly.
    mainUI->OpenNewFactoryPopup(stageCakeName, stage, record.prevGetAdd, onClickClose);
    mainUI->UpdateExchangeBtn();
  } else if (onClickClose) {
    mainUI->UpdateExchangeBtn();
    onClickClose();
  }
}

}  // namespace cw
