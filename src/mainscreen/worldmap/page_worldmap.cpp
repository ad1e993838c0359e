/*
 * Builds the stage map of the current game and keeps it in step with the player's record. Creation
 * places one item per stage row, named by stage id. Each redraw then follows the road from row to
 * row through NextStageIdx, finds the item by that id and tells it whether it is cleared or in
 * progress. The redraw also remembers the current and next items, so it has to come before
 * scrolling.
 */
#include "mainscreen/worldmap/page_worldmap.h"

#include <algorithm>
#include <string>

#include "core/game_type.h"
#include "engine/data/format.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sprite.h"
#include "mainscreen/worldmap/item_worldmap_stage.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/user_data.h"
#include "tables/factory/product_info.h"
#include "tables/metadata.h"
#include "tables/stages/stage_info.h"
#include "ui/popup/back_button_closeable.h"
#include "ui/resources/tycoon_resources.h"

namespace cw {
namespace {

constexpr std::string_view kSeasonMapFolder = "World";
constexpr float kScrollStrength = 5;

// Levels count from 0, so a product with TotalLevel 5 yields picture 4. Without a product row the
// name is empty, and the item then hides its cake.
std::string FinishedCakeOf(int gameType, int stageIdx) {
  const ProductRow* product = Metadata::Product().GetInfoByStg(gameType, stageIdx);
  return product != nullptr ? product->getProductImg(product->TotalLevel - 1) : std::string();
}

bool AreQuestsCleared(const UserData& record) {
  return record.CurrentStageData && record.CurrentStageData->isClearedQuests;
}

}  // namespace

CW_COMPONENT(PageWorldmap);

void PageWorldmap::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("ScrollView", scrollView);
  bind.Ref("ObjectExit", ObjectExit);
  bind.OptionalRef("BBC", BBC);
  bind.Ref("StageContainer", StageContainer);
  bind.Ref("StagePosNode", StagePosNode);
  bind.Ref("stageItem", stageItem);
  bind.Ref("spMap_1", spMap_1);
  // CreateStageItem indexes the stops modulo kStopsPerScreen, so fewer children would be read past
  // their end.
  if (StagePosNode && StagePosNode->ChildCount() != kStopsPerScreen) {
    bind.Error(Format("StagePosNode must hold {0} stops", kStopsPerScreen));
  }
}

void PageWorldmap::OnCreate() {
  popup_base_ui::OnCreate();
  // The template may leave BBC unbound. The search comes before Init so that a button found here
  // is switched off as well.
  if (!BBC) BBC = Owner().GetInChildren<back_button_closeable>(Search::All);
  Init();
  CreateStageItem();
}

void PageWorldmap::OnDestroy() {
  // Only setEventBG fills the name, so a main game page has no picture to release.
  if (_strBG.empty()) return;
  TycoonResources::GetInstance().RemoveSprite(_strBG);
  _strBG.clear();
}

void PageWorldmap::Init() {
  ObjectExit->SetActive(false);
  if (BBC) BBC->SetEnabled(false);
}

void PageWorldmap::CreateStageItem() {
  const int gameType = CurrentGameType();
  const StageInfo& stages = Metadata::Stage();
  const int count = stages.GetInfoLength(gameType);
  if (count == 0) return;
  const int firstIdx = stages.GetFirstStageIdx(gameType);
  const std::vector<Object*> stops = StagePosNode->Children();
  for (int k = 0; k < count; ++k) {
    auto* item = Instantiate<ItemWorldmapStage>(*stageItem, StageContainer.Get());
    // The stops repeat on every screen, shifted up by its height. Item k = 45 takes stop 5 on
    // screen 1, at that stop's y plus 4752.
    const Vec2 stop = stops[k % kStopsPerScreen]->LocalPosition();
    const int screen = k / kStopsPerScreen;
    item->Owner().SetLocalPosition(stop + Vec2{0, maxPosY * static_cast<float>(screen)});
    item->Owner().SetActive(true);
    // The name carries the stage id that the item later parses, so ids are taken to run on from
    // the first: with firstIdx 101, k = 45 is named "146".
    item->Owner().SetName(Format("{0}", firstIdx + k));
    item->Init([this] { OnClickClose(); });
    arrStageItem.emplace_back(item);
  }
}

void PageWorldmap::Show(int curStageIdx, int nextStageIdx) {
  popup_base_ui::Show();
  Reset(curStageIdx, nextStageIdx);
  ScrollToCurrentStage();
  if (IsEventGame()) setEventBG();
}

// Walks the road with isCleared true until it meets the current stage, which turns it false for
// the rest. On a road 1, 2, 3, 4 with current 2, next 3 and quests still open, stage 1 is cleared,
// 2 is in progress, and 3 and 4 lie ahead. If the current stage is not on the road, all stages
// walked count as cleared.
void PageWorldmap::Reset(int curStageIdx, int nextStageIdx) {
  Init();
  const int gameType = CurrentGameType();
  const StageInfo& stages = Metadata::Stage();
  const bool questsCleared = AreQuestsCleared(Me::Home());
  bool isCleared = true;
  int index = 0;
  // Bounded by the row count, so that a table whose road loops still ends.
  for (int idx = stages.GetFirstStageIdx(gameType);
       idx != -1 && index < stages.GetInfoLength(gameType);) {
    const StageRow* row = stages.GetInfo(gameType, idx);
    if (row == nullptr) break;
    ++index;
    bool isProcessing = false;
    if (idx == curStageIdx) {
      isCleared = false;
      if (!questsCleared) {
        isProcessing = true;
        // Init closed both ways out above; they open again only while the current stage still has
        // quests to do.
        ObjectExit->SetActive(true);
        if (BBC) BBC->SetEnabled(true);
      }
    } else if (!isCleared) {
      // The next stage is flagged once the quests of the current one are cleared, not before.
      isProcessing = questsCleared && idx == nextStageIdx;
    }
    // A row without an item is skipped but still counted, so the numbers on the map follow the
    // road.
    if (ItemWorldmapStage* item = GetStageItem(idx)) {
      item->Show(index, FinishedCakeOf(gameType, idx), isCleared, isProcessing);
      if (idx == curStageIdx) curStageItem = item;
      if (idx == nextStageIdx) nextStageItem = item;
    }
    idx = row->NextStageIdx;
  }
}

void PageWorldmap::ShowNextMove() {
  const UserData& record = Me::Home();
  const StageRow* current =
      record.CurrentStageData ? record.CurrentStageData->stageInfo() : nullptr;
  Reset(record.CurrentStageIdx(), current != nullptr ? current->NextStageIdx : -1);
  // Reset may have just shown the exit, so hiding it has to come afterwards.
  ObjectExit->SetActive(false);
  SetCloseBlocked(true);
}

ItemWorldmapStage* PageWorldmap::GetStageItem(int stageIdx) const {
  const auto found = std::ranges::find_if(
      arrStageItem, [stageIdx](const auto& item) { return item && item->StageIdx() == stageIdx; });
  return found != arrStageItem.end() ? found->Get() : nullptr;
}

void PageWorldmap::ScrollToCurrentStage() {
  if (curStageItem)
    scrollView->SpringTo(scrollView->PositionOf(curStageItem->Owner()), kScrollStrength);
}

void PageWorldmap::setEventBG() {
  // The game type is padded to two digits, so 7 gives "WorldMap_Season_07". The name is kept for
  // OnDestroy, which releases the picture by it.
  _strBG = Format("WorldMap_Season_{0:D2}", CurrentGameType());
  if (auto picture = TycoonResources::GetInstance().GetLoadSprite(kSeasonMapFolder, _strBG)) {
    spMap_1->SetPicture(std::move(picture));
  }
}

}  // namespace cw
