/*
 * Draws the counters, buttons and red dots around the floor, and slides the whole frame off the
 * screen and back. The draw methods read the current record at the moment of the call; what is
 * kept here is mainly `isShopOpen` and the template slides. `Init` has to run when the record
 * changes, since it sets that flag from the tutorial. Clicks are passed to the `MainUI` among the
 * parents. `OpenOver` and `SlideOut` measure what is really drawn, so they follow changes in the
 * frame's content.
 */
#include "mainscreen/hub/hud_bar.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "core/const_string.h"
#include "core/data_index.h"
#include "core/game_consts.h"
#include "core/game_type.h"
#include "core/util.h"
#include "engine/anim/tween.h"
#include "engine/anim/tweens.h"
#include "engine/base/screen.h"
#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "mainscreen/hub/free_item_button.h"
#include "mainscreen/main_ui.h"
#include "state/card_data.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/tuning.h"
#include "state/user_data.h"
#include "tables/cards/card_info.h"
#include "tables/metadata.h"
#include "tables/shop/shop_info.h"
#include "ui/drawn_parts.h"

namespace cw {
namespace {

constexpr int kFreeChestIdx = 90001;

// Blanks and molds never light the dot, an event card does so only in its own game type, and a
// card the record lacks counts as not new.
bool IsNewInInventory(const CardRow& row) {
  if (row.Type == CARDTYPE::NONE || row.Type == CARDTYPE::MOLD) return false;
  if (row.IsEventCard() && static_cast<int>(row.EventType) != CurrentGameType()) return false;
  const auto card = Me::Home().GetCard(row.key);
  return card && card->IsNew;
}

bool IsReadyFreeChest(const ShopRow* row) {
  return row->ItemIdx == kFreeChestIdx && row->IsTimePriceType() &&
         Me::Home().shopData.GetRemainingOpenFreeChestSec(row->Time_idx) < 1;
}

}  // namespace

CW_COMPONENT(HudBar);

void HudBar::Bind(Binder& bind) {
  bind.Ref("LabelStage", LabelStage);
  bind.Ref("LabelGold", LabelGold);
  bind.Ref("LabelCash", LabelCash);
  bind.Ref("LabelCard", LabelCard);
  bind.Ref("Icon_card", cardIcon);
  bind.Ref("LabelAdCoin", LabelAdCoin);
  bind.Ref("AdCoinNormalContents", AdCoinNormalContents);
  bind.Ref("AdCoinVipContents", AdCoinVipContents);
  bind.Ref("spAdCoinVipBG", spAdCoinVipBG);
  bind.Value("vip-color", vipColor);
  bind.Value("event-vip-color", eventVipColor);
  bind.Ref("frameTop", frameTop);
  bind.Ref("frameBottom", frameBottom);
  bind.Ref("BtnShop", BtnShop);
  bind.Ref("BtnInventory", BtnInventory);
  bind.Ref("Btn_GoShop", btnBuyGems);
  bind.Ref("BtnShopAds", BtnShopAds);
  bind.Ref("LabelShareRewardValue", LabelShareRewardValue);
  bind.Ref("inventoryRedDot", inventoryRedDotObject);
  bind.Ref("collectionRedDot", collectionRedDot);
  bind.Refs("bottomMenu", bottomMenus);
  bind.Refs("hudSlide", UITweeners);
  bind.Refs("cheatUI", CheatUIObjects);

  bind.Click("OnClickShop", &HudBar::OnClickShop);
  bind.Click("OnClickGoShop", &HudBar::OnClickGoShop);
  bind.Click("OnClickOption", &HudBar::OnClickOption);
  bind.Click("OnClickShare", &HudBar::OnClickShare);
  bind.Click("OnClickInventory", &HudBar::OnClickInventory);
  bind.Click("OnClickWorldmapPopup", &HudBar::OnClickWorldmapPopup);
  bind.Click("OnClickDailyReward", &HudBar::OnClickDailyReward);
  bind.Click("OnClickGold", &HudBar::OnClickGold);
  bind.Click("OnClickBolt", &HudBar::OnClickBolt);
  bind.Click("OnClickCash", &HudBar::OnClickCash);
}

void HudBar::Init() {
  const UserData& record = Me::Home();
  // This can only hide the button. Otherwise it keeps its state, and showing it takes a call to
  // `ShowGoShopButtons(true)`.
  if (GameConsts::IsChinese() || !record.ContainTutorialFlag(TUTORIAL_FLAG::UPGRADE_MANAGER)) {
    ShowGoShopButtons(false);
  }
  // Sets the flag alone; `ShowBottomMenus` is what switches the menu objects along with it.
  isShopOpen = record.ContainTutorialFlag(TUTORIAL_FLAG::CLICK_GACHA_FREE);
  cardIcon->SetPicture(ConstString::GetIconString(DataIndex::UpgradeCardItem));
}

// Without a current stage the old number stays, but gold and the share button are still redrawn.
void HudBar::DrawStage() {
  const UserData& record = Me::Home();
  if (record.CurrentStageData) {
    LabelStage->SetText(std::to_string(record.CurrentStageData->GetStageNum()));
  }
  LabelGold->SetText(Util::ConvertNumberToShort(record.GetGold()));
  DrawShareButton();
}

Label* HudBar::CounterOf(int itemIdx) const {
  if (DataIndex::IsCash(itemIdx)) return LabelCash.Get();
  if (DataIndex::IsNut(itemIdx)) return LabelCard.Get();
  if (itemIdx == DataIndex::GoldIdx) return LabelGold.Get();
  return itemIdx == DataIndex::AdCoinIdx ? LabelAdCoin.Get() : nullptr;
}

// A caller's `text` is shown as given, even if it differs from the record, until the next draw.
void HudBar::DrawAdCoin(std::optional<std::string_view> text) {
  const UserData& record = Me::Home();
  const bool isVip = record.IsAdsSkipActive();
  AdCoinVipContents->SetActive(isVip);
  AdCoinNormalContents->SetActive(!isVip);
  // The panels above follow the current record, but the tint follows the base record's flag: a
  // skip that is active without that flag gets `eventVipColor`.
  spAdCoinVipBG->SetTint(Me::GetBaseHome().IsAdsSkipActivated ? vipColor : eventVipColor);
  LabelAdCoin->SetText(text.value_or(std::to_string(record.GetAdCoin())));
}

void HudBar::DrawFreeItem(bool init) { BtnShopAds->Refresh(init); }

void HudBar::DrawShareButton() {
  // The label's parent is switched, so whatever surrounds the number goes with it.
  LabelShareRewardValue->Owner().Parent()->SetActive(Me::Home().CheckShowSocialShare());
  LabelShareRewardValue->SetText(Format("+{0}", Tuning().share_reward_value));
}

// Walks the card table until it meets a new card, and through all of it when there is none.
void HudBar::DrawInventoryRedDot() {
  inventoryRedDotObject->SetActive(std::ranges::any_of(
      Metadata::Card().Infos(), [](const auto& entry) { return IsNewInInventory(entry.second); }));
}

void HudBar::ShowCollectionRedDot(bool shown) { collectionRedDot->SetActive(shown); }

// Gems are not on sale in the Chinese edition.
void HudBar::ShowGoShopButtons(bool shown) {
  btnBuyGems->SetActive(shown && !GameConsts::IsChinese());
}

// Keeps `IsShopOpen()` in step with the menus.
void HudBar::ShowBottomMenus(bool shown) {
  isShopOpen = shown;
  for (const auto& menu : bottomMenus) SetActive(menu, shown);
}

// Starts from the full screen height and narrows it by each drawn part that shares columns with
// `area`. With `area` at x 100 to 300 on a screen 1000 high, a bottom part at x 0 to 200 reaching
// up to y 120 raises `min.y` to 120, while a top part at x 400 to 500 is ignored. Parts that only
// touch at an edge do not count. If the two sides overlap, `min.y` ends above `max.y`.
Rect HudBar::OpenOver(const Rect& area) const {
  Rect open{{area.min.x, 0}, {area.max.x, Screen::Current().Size().y}};
  const auto overColumns = [&area](const Rect& part) {
    return part.min.x < area.max.x && area.min.x < part.max.x;
  };
  for (const Rect& part : DrawnParts(*frameBottom)) {
    if (overColumns(part)) open.min.y = std::max(open.min.y, part.max.y);
  }
  for (const Rect& part : DrawnParts(*frameTop)) {
    if (overColumns(part)) open.max.y = std::min(open.max.y, part.min.y);
  }
  return open;
}

// Each row slides off past the edge it hangs from, so it goes the farther by as much as a notch or
// a rounded corner holds that edge inside the screen, and farther still when what it shows reaches
// deeper into the screen than its template's slide, as a second row of offers does.
void HudBar::SlideOut() {
  // The template's slides are read once, before `to` is overwritten below. Reading them again
  // would pile up the inset: a slide of 200 with an inset of 50 would become 250, then 300. Tweens
  // of other kinds get a zero entry to keep the indices matched.
  if (slideBy.size() != UITweeners.size()) {
    slideBy.clear();
    for (const auto& slide : UITweeners) {
      const auto* move = dynamic_cast<const PositionTween*>(slide.Get());
      slideBy.push_back(move != nullptr ? move->to - move->from : Vec2());
    }
  }
  const float height = Screen::Current().Size().y;
  for (std::size_t k = 0; k < UITweeners.size(); ++k) {
    auto* move = dynamic_cast<PositionTween*>(UITweeners[k].Get());
    Object* slide = move != nullptr ? &move->Owner() : nullptr;
    const Object* row = slide != nullptr ? slide->Parent() : nullptr;
    // A tween that moves no position, has no parent row or has no vertical slide plays just as its
    // template has it.
    if (row != nullptr && slideBy[k].y != 0) {
      const bool down = slideBy[k].y < 0;
      // The row's position counts from the screen's centre: at height 2000, a row at y -940 is
      // held 60 inside the edge. A row beyond the edge gives 0.
      const float inset = std::max(0.f, height / 2 - std::abs(row->LocalPosition().y));
      // Measured where the row rests, though it may be on its way back in.
      const float shift = slide->LocalPosition().y - move->from.y;
      const std::optional<Rect> drawn = DrawnBounds(*slide);
      // How deep the content reaches in from its edge, with the current shift taken out. A bottom
      // row drawn up to 300 while shifted by -80 reaches 380 at rest. A row that draws nothing
      // reaches 0.
      const float reach = !drawn ? 0 : down ? drawn->max.y - shift : height - drawn->min.y + shift;
      const float distance = std::max(std::abs(slideBy[k].y) + inset, reach);
      // With a slide of -200, an inset of 60 and a reach of 380, the distance is max(260, 380) =
      // 380, and `copysign` makes it -380 again. The sideways part is left as the template has it.
      move->to = move->from + Vec2{slideBy[k].x, std::copysign(distance, slideBy[k].y)};
    }
    UITweeners[k]->PlayForward();
  }
}

// Plays the same tweens backwards, so rows return to `from` however far `SlideOut` sent them.
void HudBar::SlideIn() {
  for (const auto& slide : UITweeners) slide->PlayReverse();
}

// Each object flips by whether it is really visible, so one under a hidden parent is switched on,
// not off.
void HudBar::ToggleCheatObjects() {
  for (const auto& object : CheatUIObjects) object->SetActive(!object->IsActiveInHierarchy());
}

// Outside the Chinese edition, chests come first only while the free chest is ready to open.
FocusTapIndexData HudBar::DefaultShopTab() {
  const bool chestsFirst = GameConsts::IsChinese() ||
                           std::ranges::any_of(Metadata::Shop().ChestList(), IsReadyFreeChest);
  return chestsFirst ? FocusTapIndexData::GachaBox : FocusTapIndexData::Package;
}

// Looked up on each call and used without a check: the bar must sit beneath a `MainUI`.
MainUI& HudBar::Hub() const { return *Owner().GetInParents<MainUI>(); }

void HudBar::OnClickShop() {
  Hub().OpenShopPopup(/*isShowArrows=*/true, nullptr, DefaultShopTab());
}

// Goes to the currency tab whatever is free, unlike `OnClickShop`.
void HudBar::OnClickGoShop() {
  Hub().OpenShopPopup(/*isShowArrows=*/true, nullptr, FocusTapIndexData::Currency);
}

void HudBar::OnClickOption() { Hub().OpenOptionPopup(); }

void HudBar::OnClickShare() { Hub().OnClickSocialShare(); }

void HudBar::OnClickInventory() { Hub().OpenCardInventoryPopup(); }

void HudBar::OnClickWorldmapPopup() { Hub().OpenStageCollectionPopup(); }

void HudBar::OnClickDailyReward() { Hub().OpenDailyRewardPopup(); }

}  // namespace cw
