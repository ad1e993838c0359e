/*
 * Runs one rotating offer at a time out of the player's record. The record holds the offer's index
 * and start time and the table holds its length, so the time left is worked out from the clock and
 * not counted down in memory. A draw or a load leads to ShowIndicator, which starts a
 * once-a-second tick. Each tick publishes the time through OnRemainTime, and StopCountdown ends
 * the ticking at zero or on a purchase.
 */
#include "shop/packages/package_item_manager.h"

#include <vector>

#include "core/data_index.h"
#include "core/game_consts.h"
#include "core/game_type.h"
#include "core/random_range.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/widgets/layout.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "shop/packages/package_item_indicator.h"
#include "shop/vip/vip_item_indicator.h"
#include "state/game_time.h"
#include "state/me.h"
#include "state/tuning.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/shop/package_info.h"
#include "ui/ui_helper.h"

namespace cw {
namespace {

using CONDITION_TYPE = PackageRow::CONDITION_TYPE;

/// Offers begin on this stage; an event's begin on its first.
int StartStage() { return IsEventGame() ? DataIndex::FirstStageIdx : Tuning().package_start_stage; }

// Any INAPP value other than zero counts here, whereas Candidates asks for exactly 1.
bool IsBuyersOffer(const PackageRow& row) {
  return row.GetConditionValue(CONDITION_TYPE::INAPP) != 0;
}

/// A row is listed once for each of its conditions that admits the player, so that the table can
/// make one offer likelier than another.
std::vector<const PackageRow*> Candidates(int type, bool isBuyer, int previousIdx) {
  const BigInt wanted(isBuyer ? 1 : 0);
  std::vector<const PackageRow*> candidates;
  // For a buyer, a row A with two INAPP conditions of 1 and a row B with one give the list A, A,
  // B, so A comes up two times in three. The previous offer is left out, so that it does not come
  // twice running; if no other row fits, the list is empty.
  for (const PackageRow& row : Metadata::Package().Packages()) {
    if (row.Type != type || row.Index == previousIdx) continue;
    for (const PackageRow::Condition& condition : row.Conditions) {
      if (condition.conditionType == CONDITION_TYPE::INAPP && condition.conditionValue == wanted) {
        candidates.push_back(&row);
      }
    }
  }
  return candidates;
}

}  // namespace

CW_COMPONENT(PackageItemManager);

PackageItemManager* PackageItemManager::Instance() {
  return World::Current().Find<PackageItemManager>(Search::All);
}

// Looks the row up on every call, so it follows a new draw or a game switch without any refresh.
const PackageRow* PackageItemManager::cachedTableData() {
  return Metadata::Package().GetData(CurrentPackageType(), Me::Home().packageData.CurPackageIdx);
}

int PackageItemManager::RemainingSeconds() {
  const PackageData& offer = Me::Home().packageData;
  const PackageRow* row = cachedTableData();
  if (row == nullptr || !offer.IsActivePackage()) return 0;
  const double elapsed = GameTime::UnixSeconds() - offer.PackageStartUnixTime;
  // The cast drops the fraction: with a CoolTime of 3600 and 10.9 seconds gone, 3590 are left. The
  // result is not held at zero, so callers test for zero or less.
  return row->CoolTime - static_cast<int>(elapsed);
}

int PackageItemManager::CurrentPackageType() { return IsEventGame() ? 1 : 0; }

void PackageItemManager::Bind(Binder& bind) {
  bind.Ref("parentGrid", parentGrid);
  bind.Ref("packageParent", packageParent);
  bind.Ref("btnLastEventPack", btnLastEventPack);
  // The VIP indicators are optional, so that the column stands without them.
  bind.OptionalRef("_vipIndicatorObject", _vipIndicatorObject);
  bind.OptionalRef("_vipItemIndicator_Event", _vipItemIndicator_Event);
  bind.Click("OnClickLastEventPack", &PackageItemManager::OnClickLastEventPack);
}

void PackageItemManager::LoadPackageData() {
  StopCountdown();
  // The listeners and the indicator of the offer shown before go together. The handle must be
  // emptied as well, because ShowIndicator builds a new indicator only when it holds none.
  OnRemainTime.RemoveAll();
  if (cachedItemIndicator) cachedItemIndicator->Owner().Destroy();
  cachedItemIndicator = nullptr;
  Reposition();
  CheckVipVisible();
  CheckVipEventVisible();

  const PackageData& offer = Me::Home().packageData;
  if (GameConsts::IsChinese() || offer.CurPackageIdx == 0) return;
  if (offer.IsActivePackage()) ShowIndicator();
}

void PackageItemManager::ReAssignPackage(bool runtime) {
  CheckVipVisible();
  CheckVipEventVisible();
  UserData& record = Me::Home();
  // With a start stage of 3, a stage clear draws nothing while the record stands at 3, and draws
  // once it stands at 4. A runtime call skips this test, since UpdatePackageData makes it on the
  // start stage itself.
  if (!runtime && record.CurrentStageIdx() <= StartStage()) return;

  PackageData& offer = record.packageData;
  if (offer.IsActivePackage()) {
    // A newcomer keeps the offer, and so does a buyer who is offered a buyers' package.
    const PackageRow* running = cachedTableData();
    if (!offer.IsBMUser() || (running != nullptr && IsBuyersOffer(*running))) {
      offer.ResetPackageCooltime();
      return;
    }
  }

  // Reached when no offer is active, or by a buyer whose running offer is not a buyers' one; that
  // offer is then replaced even with time left. Without a candidate the record stays as it was.
  const auto candidates = Candidates(CurrentPackageType(), offer.IsBMUser(), offer.CurPackageIdx);
  if (candidates.empty()) return;
  // The size is one past the last position, so the draw relies on RandomRange excluding its upper
  // bound.
  const PackageRow& drawn = *candidates[RandomRange(0, static_cast<int>(candidates.size()))];
  // Must precede ShowIndicator, which finds its row through the index stored here.
  offer.SetPacakgeData(drawn.Index);
  ShowIndicator();
}

void PackageItemManager::UpdatePackageData(int layerIndex) {
  if (Me::Home().CurrentStageIdx() == StartStage() &&
      layerIndex == Tuning().package_start_stage_layer) {
    ReAssignPackage(true);
  }
}

void PackageItemManager::Reposition() { parentGrid->Reposition(); }

void PackageItemManager::CheckVipVisible() {
  if (!_vipIndicatorObject) return;
  _vipIndicatorObject->Redraw();
  Reposition();
}

void PackageItemManager::CheckVipEventVisible() {
  if (!_vipItemIndicator_Event) return;
  _vipItemIndicator_Event->Redraw();
  Reposition();
}

bool PackageItemManager::IsPackageView() const { return Me::Home().packageData.isPackageView(); }

void PackageItemManager::SetPackageView() { Me::Home().packageData.SetPackageView(); }

void PackageItemManager::SetBoughtItem() {
  Me::Home().packageData.SetBought();
  StopCountdown();
  Reposition();
}

bool PackageItemManager::IsLastEventPack() const {
  if (GameConsts::IsChinese()) return false;
  // Type 1 is asked for directly, so the pack is found from the main game too. A MaximumBuyCount
  // of zero or less keeps it off sale.
  const PackageRow* row = Metadata::Package().GetData(1, DataIndex::LastPassPackIdx);
  if (row == nullptr || row->MaximumBuyCount <= 0) return false;
  const int threshold = row->IsCondition(CONDITION_TYPE::STAGE)
                            ? row->GetConditionValue(CONDITION_TYPE::STAGE).ToInt()
                            : DataIndex::FirstStageIdx;
  const UserData& record = Me::Home();
  // With a MaximumBuyCount of 1, a buy count of 0 still passes and a count of 1 does not.
  return record.CurrentStageIdx() >= threshold &&
         record.packageData.getPackageBuyCount(DataIndex::LastPassPackIdx) < row->MaximumBuyCount;
}

void PackageItemManager::LastEventPackActive(bool active) {
  btnLastEventPack->SetActive(active && !GameConsts::IsChinese());
  Reposition();
}

void PackageItemManager::OnClickLastEventPack() {
  if (MainUI* hub = TycoonFacade::mainUI()) hub->OpenLastEventPackPopup();
}

void PackageItemManager::ShowIndicator() {
  if (GameConsts::IsChinese()) return;
  // An indicator left from an earlier offer is used again: Init gives it the new picture and
  // reactivates it after it hid itself at zero.
  if (!cachedItemIndicator) {
    cachedItemIndicator =
        UIHelper::AddChild<PackageItemIndicator>(packageParent.Get(), kIndicatorTemplate);
  }
  packageParent->SetActive(true);
  if (cachedItemIndicator) cachedItemIndicator->Init(cachedTableData());
  ActivatePackage = true;
  timeDelta.Reset();
  Reposition();
  // A view that opens before the first tick shows the right time, and does not close at once.
  UpdateRemainTime();
}

void PackageItemManager::OnUpdate() {
  // The flag is tested first, so the ticker is not asked while no offer runs.
  if (ActivatePackage && timeDelta.Tick()) UpdateRemainTime();
}

void PackageItemManager::UpdateRemainTime() {
  const int remaining = RemainingSeconds();
  // Published before the stop, so that listeners still get the final value of zero or less, on
  // which the indicator hides itself.
  OnRemainTime.SetValue(remaining);
  if (remaining <= 0) StopCountdown();
}

// Publishes nothing, so a view that is still subscribed is not told of this stop. It does not lay
// out the column either; LoadPackageData and SetBoughtItem call Reposition after it.
void PackageItemManager::StopCountdown() {
  ActivatePackage = false;
  timeDelta.Reset();
  SetActive(packageParent, false);
}

}  // namespace cw
