/*
 * Plays the factory floor, one move for each call of `Act`, which goes down a fixed ranking of
 * chores and stops at the first that made an input. What to do is read straight from the game's
 * state, but it is done only through `Finger`, as a player would. `Spend` weighs a goal, such as a
 * new line, a slot or a level a quest wants, against the level that pays best. Between calls the
 * class remembers the buttons still to visit, when it last went to the inventory, and how much it
 * has spent while saving.
 */
#include "drive/floor_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "drive/driver.h"
#include "drive/screen_view.h"
#include "drive/window_player.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/object.h"
#include "floor/factory_mgr.h"
#include "floor/machines/factory.h"
#include "floor/machines/factory_controller.h"
#include "floor/machines/factory_slot.h"
#include "floor/overlay/upgrade_offer.h"
#include "floor/rails/side_rail.h"
#include "floor/rails/start_rail.h"
#include "floor/seats/factory_manager.h"
#include "mainscreen/quests/quest_ui_item.h"
#include "mainscreen/tycoon_facade.h"
#include "state/me.h"
#include "state/stage/factory_data.h"
#include "state/stage/quest_data.h"
#include "state/stage/stage_data.h"
#include "state/user_data.h"
#include "tables/factory/mold_speed_info.h"
#include "tables/metadata.h"
#include "tables/stages/quest_info.h"
#include "tables/stages/stage_info.h"

namespace cw {
namespace {

// The press and the lines share one numbering: functions that take a layer treat 0 as the press
// and look up the others among the stage's lines.
constexpr int kPressLayer = 0;
/// While saving for a purchase, at most this share of its price goes to cheaper levels.
constexpr int kThriftDivisor = 5;
constexpr double kTooltipSeconds = 1;
/// The HUD's buttons that may hold a gift, or the income boost; each is looked at once a sitting.
constexpr std::string_view kOffers[] = {"BtnDaily", "BtnShare", "AdsX2Button"};
constexpr std::string_view kShopButton = "BtnShop";
constexpr std::string_view kBulkToggle = "FactoryUI/btnMax";
constexpr std::string_view kInventoryButton = "BtnInventory";
constexpr std::string_view kPressTap = "PressTap";
constexpr double kSecondsBetweenInventories = 120;
/// Gains are counted in millionths, so that a few per cent of speed still count.
constexpr int kGainScale = 1'000'000;

/// A quest on show that still wants more before it can be claimed.
bool IsAsking(const QuestData& quest) {
  // A quest that has reached its count but is not yet claimed no longer asks, so nothing more is
  // bought for it.
  return !quest.isCleared && quest.IsAcitveQuest && !quest.PossibleClear();
}

// Climbs from the button itself through its parents to the first quest row; null if there is none.
const QuestUIItem* RowOf(const Object& button) {
  for (const Object* step = &button; step != nullptr; step = step->Parent()) {
    if (const auto* row = step->Get<QuestUIItem>()) return row;
  }
  return nullptr;
}

}  // namespace

FloorPlayer::FloorPlayer(Driver& driver) : driver(driver), finger(driver) {}

FactoryMgr& FloorPlayer::Floor() { return *TycoonFacade::factoryMgr(); }
StageData& FloorPlayer::Stage() { return *Me::Home().CurrentStageData; }

// The order is the priority. Each chore returns true once it has made an input; as frames have
// then run, the rest must wait for the next call, which looks at the floor afresh. False means
// there was nothing to do.
bool FloorPlayer::Act() {
  return ClaimTimeAttack() || ClearStage() || ClaimQuest() || Hire() || LevelACard() ||
         TakeVisit() || BuyOneAtATime() || Spend() || Work();
}

bool FloorPlayer::BuyOneAtATime() {
  // Buying as many levels as the gold pays for would leave nothing saved.
  return Me::Home().IsMaxLevelup && finger.Tap(kBulkToggle);
}

void FloorPlayer::LookForOffers() {
  // Replaces whatever was left from before. `TakeVisit` works from the back, so the shop, if it
  // has a free chest, comes first and `BtnDaily` last.
  visits.assign(std::begin(kOffers), std::end(kOffers));
  if (!WindowPlayer::FreeChests().empty()) visits.emplace_back(kShopButton);
}

bool FloorPlayer::LevelACard() {
  // A card at work multiplies its line's takings with each level. Levelling any card is also the
  // way to spend nuts.
  const bool asked = std::ranges::any_of(Stage().quests, [](const auto& quest) {
    // While a quest asks for card levels or that item's use, any card will do; otherwise only
    // cards at work are worth the trip.
    const QUESTTYPE type = quest->questType();
    return (type == QUESTTYPE::UPGRADE_CARD || type == QUESTTYPE::USE_ITEM_10200) &&
           IsAsking(*quest);
  });
  if (WindowPlayer::CardsToLevel(/*seatedOnly=*/!asked).empty()) return false;
  const double since = static_cast<double>(driver.Frames() - lastInventoryFrame) * Time::kFixedStep;
  // Frame 0 stands for no visit yet, so the first one need not wait. The 120 seconds are counted
  // in simulated frames, not real time.
  if (lastInventoryFrame != 0 && since < kSecondsBetweenInventories) return false;
  lastInventoryFrame = driver.Frames();
  return finger.Tap(kInventoryButton);
}

void FloorPlayer::Visit(std::string_view button) {
  // A button that is already waiting is not added twice; a new one goes to the back and is taken
  // next.
  if (std::ranges::find(visits, button) == visits.end()) visits.push_back(button);
}

bool FloorPlayer::TakeVisit() {
  while (!visits.empty()) {
    const std::string_view button = visits.back();
    // Taken off before the tap, so a button that cannot be reached is dropped and the next one
    // tried, and the loop always ends.
    visits.pop_back();
    if (finger.Tap(button)) return true;
  }
  return false;
}

bool FloorPlayer::ClaimQuest() {
  for (const Object* button : driver.View()->FindAll("QuestBar/BtnBG")) {
    // All quest buttons share one name, so the row above each one tells whether its quest can be
    // claimed.
    const QuestUIItem* row = RowOf(*button);
    if (row != nullptr && row->PossibleClear() && finger.Tap(*button)) return true;
  }
  return false;
}

bool FloorPlayer::ClaimTimeAttack() {
  return driver.IsOnScreen("QuestBar/objTimeAttack_Reward") && finger.Tap("QuestBar/objTimeAttack");
}

bool FloorPlayer::IsLastStage(const StageData& stage) {
  const StageInfo::Info* row = stage.stageInfo();
  // A stage without a row in the tables does not count as the last.
  return row != nullptr && row->NextStageIdx <= 0;
}

bool FloorPlayer::ClearStage() {
  // The last stage has no clear: its bar only answers with a toast.
  return !IsLastStage(Stage()) && Me::Home().PossibleClearQuets() && finger.Tap("QuestBar/BtnBar");
}

bool FloorPlayer::Hire() {
  const BigInt gold = Me::Home().GetGold();
  for (const auto& [layer, line] : Stage().FactoryDatas) {
    if (!line->IsOpened) continue;
    const FactoryManager* seat = Floor().GetSeat(layer);
    // `Reach` may only pan towards the seat. That is a move too, and the hiring itself then falls
    // to a later call.
    if (seat != nullptr && seat->IsUpdateEquip(gold) && Reach(seat->Owner())) return true;
  }
  const FactoryManager* press = Floor().GetSeat(kPressLayer);
  return press != nullptr && press->IsUpdateEquip(gold) && Reach(press->Owner());
}

// Lists the purchases worth saving for. Each carries its price and the action that buys it. The
// actions hold plain pointers to floor objects, so they are meant to be used at once and not kept
// over a frame.
std::vector<FloorPlayer::Purchase> FloorPlayer::Goals() {
  std::vector<Purchase> goals;
  for (const auto& [layer, line] : Stage().FactoryDatas) {
    const SideRail* rail = Floor().GetSideRail(layer);
    if (rail == nullptr) continue;
    if (!line->IsOpened) {
      const Object* offer = rail->ObjectEmptyUI();
      if (offer != nullptr && offer->IsActiveInHierarchy()) {
        goals.push_back({line->GetOpenFactoryPrice(), [this, offer] { return Reach(*offer); }});
      }
      continue;
    }
    const auto& slots = rail->factory->Slots;
    // Slots open in order, so the number open is the index of the next: with 2 open it is
    // `Slots[2]`, the third. When all are open there is none to buy.
    const auto next = static_cast<std::size_t>(line->OpenedSlotCount());
    if (next < slots.size()) {
      const Object* place = &slots[next]->Owner();
      goals.push_back({line->GetOpenSlotPrice(), [this, place] { return BuySlot(*place); }});
    }
  }
  if (const std::optional<int> layer = WantedLayer()) {
    if (std::optional<Purchase> level = LevelOf(*layer)) goals.push_back(std::move(*level));
  }
  return goals;
}

std::optional<FloorPlayer::Purchase> FloorPlayer::LevelOf(int layer) {
  // A line at its last level has nothing to sell, and its button does not answer.
  const UpgradeOffer offer = layer == kPressLayer
                                 ? UpgradeOffer::ForPress(Stage(), /*inBulk=*/false)
                                 : UpgradeOffer::ForLine(*Stage().GetFactory(layer), false);
  if (offer.IsCapped()) return std::nullopt;
  return Purchase{offer.needGold, [this, layer] { return BuyLevel(layer); }, GainOf(layer)};
}

BigInt FloorPlayer::GainOf(int layer) {
  // A line's level adds gold to each cake; the press's brings more cakes a minute, each worth what
  // the lines add to a cake now.
  const StageData& stage = Stage();
  if (layer != kPressLayer) {
    // Works on a copy, so that trying the next level leaves the real line alone. A rise from 40 to
    // 46 gold a cake is a gain of 6,000,000.
    FactoryData next = *stage.GetFactory(layer);
    const BigInt now = next.AddValue();
    next.Level += 1;
    return (next.AddValue() - now) * kGainScale;
  }
  const MoldSpeedInfo::Info* now = Metadata::MoldSpeed().GetInfo(stage.CreateFactoryLevel);
  const MoldSpeedInfo::Info* next = Metadata::MoldSpeed().GetInfo(stage.CreateFactoryLevel + 1);
  // No row for the next level means nothing to gain; a speed of 0 would also break the division
  // below.
  if (now == nullptr || next == nullptr || next->speed <= 0) return 0;
  BigInt cake = 0;
  for (const auto& [line, data] : stage.FactoryDatas) {
    if (data->IsOpened) cake += data->AddValue();
  }
  // A smaller `speed` is quicker: from 50 to 40 is 50 / 40 - 1 = 0.25, or 250,000 millionths. With
  // lines that add 100 gold to a cake, the gain is 25,000,000, on the same scale as a line's.
  const double quicker = static_cast<double>(now->speed) / next->speed - 1;
  return cake * static_cast<int>(std::lround(std::max(0.0, quicker) * kGainScale));
}

// One level for the press and each open line that is not capped; a closed line has its opening as
// a goal instead.
std::vector<FloorPlayer::Purchase> FloorPlayer::Levels() {
  std::vector<Purchase> levels;
  const auto add = [&](int layer) {
    if (std::optional<Purchase> level = LevelOf(layer)) levels.push_back(std::move(*level));
  };
  add(kPressLayer);
  for (const auto& [layer, line] : Stage().FactoryDatas) {
    if (line->IsOpened) add(layer);
  }
  return levels;
}

bool FloorPlayer::Spend() {
  const BigInt gold = Me::Home().GetGold();
  const auto cheapest = [](std::vector<Purchase> list) -> std::optional<Purchase> {
    if (list.empty()) return std::nullopt;
    return *std::ranges::min_element(list, {}, &Purchase::price);
  };
  const std::optional<Purchase> goal = cheapest(Goals());
  // If the goal can be paid for but its action made no input, the turn is not lost: a level may
  // still be bought.
  if (goal && goal->price <= gold && goal->buy()) return true;
  const std::optional<Purchase> level = NextLevel();
  if (!level || level->price > gold) return false;
  // With nothing to save for, gold may go to levels freely.
  if (!goal) return level->buy();
  // While saving, at most a share of the goal's price goes to cheaper levels all told: many small
  // purchases would otherwise keep the savings from ever reaching it.
  if (goal->price != savingFor) {
    // The price stands for the goal: when it changes, a new round of saving begins with its
    // allowance unspent.
    savingFor = goal->price;
    spentWhileSaving = 0;
  }
  // A goal of 1000 allows 200. With 150 spent, a level at 50 still passes, as 200 * 5 is not above
  // 1000, but one at 60 is refused, and `Act` goes on to `Work` while the gold adds up.
  if ((spentWhileSaving + level->price) * kThriftDivisor > goal->price) return false;
  spentWhileSaving += level->price;
  return level->buy();
}

std::optional<FloorPlayer::Purchase> FloorPlayer::NextLevel() {
  std::vector<Purchase> levels = Levels();
  if (levels.empty()) return std::nullopt;
  const bool countsAnyLevel = std::ranges::any_of(Stage().quests, [](const auto& quest) {
    const QUESTTYPE type = quest->questType();
    const bool anyLine = quest->questIdx() == QuestInfo::AllStageQuestIdx;
    return IsAsking(*quest) && anyLine &&
           (type == QUESTTYPE::UPGRADE_MACHINE || type == QUESTTYPE::JUMP_MACHINE);
  });
  // When a quest counts levels on any line, the cheapest fills it soonest and the gain does not
  // matter.
  if (countsAnyLevel) return *std::ranges::min_element(levels, {}, &Purchase::price);
  // a.gain / a.price < b.gain / b.price, without dividing.
  return *std::ranges::max_element(levels, [](const Purchase& a, const Purchase& b) {
    // Gain 6 for 100 beats gain 10 for 200, since 6 * 200 = 1200 is more than 10 * 100 = 1000.
    // This holds as long as prices are above 0.
    return a.gain * b.price < b.gain * a.price;
  });
}

// The first quest in the list that wants a certain layer decides. A line that is still closed is
// passed over, since it has no level to buy yet.
std::optional<int> FloorPlayer::WantedLayer() {
  for (const auto& quest : Stage().quests) {
    if (!IsAsking(*quest)) continue;
    if (quest->questType() == QUESTTYPE::UPGRADE_MOLD) return kPressLayer;
    const bool isLine = quest->questIdx() != QuestInfo::AllStageQuestIdx;
    if (quest->questType() == QUESTTYPE::UPGRADE_MACHINE && isLine) {
      const auto line = Stage().GetFactory(quest->questIdx());
      if (line && line->IsOpened) return quest->questIdx();
    }
  }
  return std::nullopt;
}

bool FloorPlayer::BuySlot(const Object& slot) {
  if (!Reach(slot)) return false;
  // After a mere pan no tooltip comes and the second runs out. The result is true even so, because
  // an input was made, and a later call tries again.
  if (driver.RunUntil([this] { return driver.IsOnScreen("SlotTooltip"); }, kTooltipSeconds)) {
    finger.Press("SlotTooltip/BtnPurchase");
  }
  return true;
}

bool FloorPlayer::BuyLevel(int layer) {
  const std::string button = layer == kPressLayer ? "MoldMachineUI/btnUpgrade"
                                                  : fmt::format("MachineUI{}/btnUpgrade", layer);
  // `Press` skips a greyed button, so a level that cannot be bought now is not tapped in vain.
  if (finger.Press(button)) return true;
  // A widget under the HUD is on screen but covered; one off screen is found by its line.
  const Object* place = driver.Find(button);
  if (place == nullptr) {
    place =
        layer == kPressLayer ? &Floor().startRail->Owner() : &Floor().GetSideRail(layer)->Owner();
  }
  // False if the place is already in reach, so that `Act` can go on to other work instead of
  // panning on the spot.
  return finger.PanTo(*place);
}

bool FloorPlayer::Work() {
  const StageData& stage = Stage();
  const FactoryController& press = *Floor().startRail->FController;
  // Only what has no manager is worked by hand, here the press and below the lines.
  if (!stage.IsEquipCreateManager() && press.possibleCreate()) {
    const Object* tap = Floor().startRail->Owner().FindDescendant(kPressTap);
    if (tap != nullptr && Reach(*tap)) return true;
  }
  for (const auto& [layer, line] : stage.FactoryDatas) {
    if (!line->IsOpened || line->IsEquipManager()) continue;
    for (const auto& slot : Floor().GetSideRail(layer)->factory->Slots) {
      if (slot->State() == FactorySlot::SLOTSTATE::STARTPROCESSING && Reach(slot->Owner())) {
        return true;
      }
    }
  }
  return false;
}

// True means that an input was made, not that the object was tapped: it may take several calls of
// panning before the tap lands.
bool FloorPlayer::Reach(const Object& object) { return finger.Tap(object) || finger.PanTo(object); }

}  // namespace cw
