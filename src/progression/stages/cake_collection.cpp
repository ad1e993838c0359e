/*
 * Draws one collection cell from the saved record and pays its gems when tapped. setCake fixes
 * which row the cell stands for; Draw then reads the record afresh, so it has to run again after a
 * change, as onClick_Cake does. The record sits in the base home's collectionData, which the cells
 * share, and onChanged tells the owner once a tap has changed it.
 */
#include "progression/stages/cake_collection.h"

#include <utility>

#include "core/const_string.h"
#include "core/data_index.h"
#include "core/game_type.h"
#include "engine/data/format.h"
#include "engine/host/host.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "state/me.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/stages/stage_collection_info.h"
#include "ui/sound/sound_manager.h"

namespace cw {
namespace {

constexpr Color kUncollectedTint = Color::FromBytes(90, 90, 90);
constexpr int kFlyingIcons = 10;
constexpr float kIconSpread = 1;

StageCollectionData& Collection() { return Me::GetBaseHome().collectionData; }

}  // namespace

CW_COMPONENT(CakeCollection);

void CakeCollection::Bind(Binder& bind) {
  bind.Ref("spCake", spCake);
  bind.Ref("lbText", lbText);
  bind.Ref("redDot", redDot);
  bind.Ref("objGem", objGem);
  bind.Ref("lbGem", lbGem);
  bind.Click("onClick_Cake", &CakeCollection::onClick_Cake);
}

void CakeCollection::setCake(int type, int order, Action cb) {
  group = type;
  number = order;
  onChanged = std::move(cb);
  // The row is looked up from 0 and the record from 1: the cake of order 1 takes index 0 here but
  // is kept as number 1. A null row stays stored, and isCakeReward then answers false, which keeps
  // PayGems from reading it.
  row = Metadata::StageCollection().GetInfo(type, order - 1);
  Owner().SetActive(row != nullptr);
  if (row == nullptr) return;
  spCake->SetPicture(Format("Cake{0}", row->Cake_Idx));
  lbText->SetText(FormatValue(order));
  lbGem->SetText(Format("+{0}", row->Reward_Value));
  Draw();
}

void CakeCollection::Draw() {
  const bool isCollected = Collection().IsCollection(group, number);
  spCake->SetTint(isCollected ? kWhite : kUncollectedTint);
  SetActive(lbText, !isCollected);
  redDot->SetActive(isCakeView());
  objGem->SetActive(group == kMainGameType && isCakeReward());
}

bool CakeCollection::isCakeView() const { return !Collection().IsCollectionView(group, number); }

void CakeCollection::setCakeView() { Collection().SetCollectionView(group, number, true); }

void CakeCollection::HideRedDot() { redDot->SetActive(false); }

bool CakeCollection::isCakeReward() const {
  return row != nullptr && !Collection().IsCollectionGem(group, number);
}

// Outside the main game a tap pays nothing; it adds the cake to the collection, and just with the
// development setting on. The early returns skip the redraw and the callback, as nothing has
// changed.
void CakeCollection::onClick_Cake() {
  if (group == kMainGameType) {
    if (!isCakeReward()) return;
    PayGems();
  } else {
    if (!Host::Current().settings.GetBool("development")) return;
    Collection().AddCollection(group, number);
  }
  Draw();
  if (onChanged) onChanged();
}

void CakeCollection::PayGems() {
  // From here on isCakeReward is false, so a second tap returns before it pays again.
  Collection().SetCollectionGem(group, number, true);
  Me::Home().AddItemCount(row->Reward_Idx, row->Reward_Value);
  Me::GetBaseHome().SaveData();
  FlyCollectionReward(Owner(), DataIndex::CashIdx);
}

void FlyCollectionReward(const Object& from, int itemIdx) {
  SoundManager::Play("reward_01");
  // Items that are no currency get the sound alone.
  if (!DataIndex::IsCurrency(itemIdx)) return;
  MainUI& mainUI = *TycoonFacade::mainUI();
  mainUI.SpreadCurrencyObjects(from.WorldPosition(), mainUI.GetUILabelPosition(DataIndex::CashIdx),
                               ConstString::GetIconString(itemIdx, /*nonGameType=*/true),
                               kFlyingIcons, kIconSpread, /*isUpperUI=*/true);
}

}  // namespace cw
