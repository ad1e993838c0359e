/*
 * Runs the shop window: it builds the tabs on the first Show, switches between them and sends the
 * card table its remaining time once a second. The tabs vector ties it together: a tab's position
 * there is the index its button was given and the one OnTapChanged and SwitchNotice expect, so the
 * order must not change once the tabs are built.
 */
#include "shop/popup_shop.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/game_consts.h"
#include "engine/scene/scene.h"
#include "engine/widgets/grid.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tutorial/tutorial_arrow.h"
#include "mainscreen/tycoon_facade.h"
#include "shop/cards/popup_shop_card_table.h"
#include "shop/tabs/popup_shop_base_nested_tap.h"
#include "state/me.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "ui/controls/popup_base_tap_button.h"
#include "ui/ui_helper.h"

namespace cw {
namespace {

constexpr int kTabValueStep = 100;
// Read at the kind's number minus one, so the order must follow the numbers of FocusTapIndexData.
constexpr std::string_view kTapNames[] = {"shop_tab_package", "shop_tab_chest", "shop_tab_currency",
                                          "shop_tab_vip"};

bool HasTakenTutorialChest() {
  return Me::Home().ContainTutorialFlag(TUTORIAL_FLAG::CLICK_GACHA_FREE);
}

}  // namespace

CW_COMPONENT(PopupShop);

PopupShop* PopupShop::Current() {
  const MainUI* hub = TycoonFacade::mainUI();
  return hub != nullptr ? hub->ShopPopup.Get() : nullptr;
}

void PopupShop::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("tapParentGrid", tapParentGrid);
  bind.Ref("contentParentTransform", contentParentTransform);
  bind.Ref("offerwall", offerwall);
  bind.Ref("btnClose", exitButton);
}

void PopupShop::Show(bool /*isShowArrows*/, Action onShopClose, FocusTapIndexData focusTapIndex) {
  Show();
  onEventClose.Set(std::move(onShopClose));
  MainUI& hub = *TycoonFacade::mainUI();
  hub.UnlockGoShopButtons();
  if (!tapParentGrid || !contentParentTransform) {
    return LogError("Popup Shop Exception: Variables exist not fully");
  }

  // Keeps the state at opening. EndBuy compares it with the flag of that moment to tell whether
  // the tutorial's chest was taken during this visit.
  isClearTutorialFreeGacha = HasTakenTutorialChest();
  if (!isClearTutorialFreeGacha) hub.OpenGachaTutorialPopup();
  // A later Show reuses the tabs and just moves the focus. The chest list reads DetailFocusIndex
  // while it is built, so that must be set before the first Show.
  if (tabs.empty()) BuildTabs();
  FocusTab(focusTapIndex);
  // The check keeps a second Show from starting a second loop, which would send each time twice.
  if (!timerRoutine) timerRoutine = StartRoutine(CountDown());
}

void PopupShop::BuildTabs() {
  for (const int value : Metadata::Shop().TapDatas()) {
    // Whole-number division: 100 gives kind 1 and 300 gives kind 3. If those are the two values,
    // their tabs stand at positions 0 and 1, so a position is not a kind.
    const auto kind = static_cast<FocusTapIndexData>(value / kTabValueStep);
    if (PopupShopBaseNestedTap* content = BuildContent(kind)) AddTab(kind, *content);
  }
  tapParentGrid->Reposition();
}

void PopupShop::AddTab(FocusTapIndexData kind, PopupShopBaseNestedTap& content) {
  const int number = static_cast<int>(kind);
  auto* button = UIHelper::AddChild<PopupBaseTapButton>(&tapParentGrid->Owner(),
                                                        PopupBaseTapButton::kTemplate);
  // The size is read before the push_back below, so it equals the position this tab will get.
  button->Init(static_cast<int>(tabs.size()), std::bind_front(&PopupShop::OnTapChanged, this),
               kTapNames[number - 1], "tap_icon_" + std::to_string(number * kTabValueStep));
  button->Owner().SetName("Tab" + std::to_string(number));

  const bool isPackages = kind == FocusTapIndexData::Package;
  // A hidden package tab still takes its place in tabs, which is why FocusTab has to look for a
  // button on show.
  button->Owner().SetActive(!(isPackages && GameConsts::IsChinese()));
  button->SwitchNotice(isPackages || content.IsAvailable());
  content.Owner().SetActive(false);
  tabs.push_back({kind, button, &content});
}

void PopupShop::FocusTab(FocusTapIndexData kind) {
  const auto isShown = [](const Tab& tab) { return tab.button->Owner().IsActiveSelf(); };
  auto tab = std::ranges::find(tabs, kind, &Tab::kind);
  if (tab == tabs.end() || !isShown(*tab)) tab = std::ranges::find_if(tabs, isShown);
  if (tab != tabs.end()) tab->button->OnFocusTap();
}

void PopupShop::OnTapChanged(int tapIndex) {
  // Goes through all tabs, so the old one is switched off without being remembered. An index
  // outside the list switches off all of them and leaves offerwall as it was.
  for (int index = 0; index < std::ssize(tabs); ++index) {
    const Tab& tab = tabs[index];
    SetActive(tab.content, index == tapIndex);
    if (index != tapIndex) {
      tab.button->DeactivateTap();
      continue;
    }
    tab.button->ActivateTap();
    offerwall->SetActive(tab.kind == FocusTapIndexData::GachaBox ||
                         tab.kind == FocusTapIndexData::Currency);
  }
}

void PopupShop::SwitchNotice(int tapIndex, bool isOn) {
  LogInfo("Notice Index: {}", tapIndex);
  if (tapIndex >= 0 && tapIndex < std::ssize(tabs)) tabs[tapIndex].button->SwitchNotice(isOn);
}

void PopupShop::UpdatePopupShop() {
  if (randomCardContent) randomCardContent->Init();
  for (const Tab& tab : tabs) {
    tab.content->UpdateContent();
    tab.button->SwitchNotice(tab.content->IsAvailable());
  }
}

Routine PopupShop::CountDown() {
  while (true) {
    // A tick of 0 sends nothing, but the loop goes on and picks up a tick that is set later.
    if (const ShopData& shop = Me::Home().shopData; shop.RefreshRandCardTick != 0) {
      onTimeChanged.Emit(PopupShopCardTable::kResetTimeId, shop.GetRemainingResetRandomCardSec());
    }
    co_await Seconds(1);
  }
}

void PopupShop::EndBuy() {
  SetCloseBlocked(false);
  // The arrow needs a chest taken since the shop opened, and no arrow already up.
  if (isClearTutorialFreeGacha || exitTutorialArrow || !HasTakenTutorialChest()) return;
  // The button is in the screen's corner, so only its left has room for an arrow.
  exitTutorialArrow = TycoonFacade::mainUI()->ShowTutorialArrow(*exitButton, ARROWPOSTYPE::LEFT);
}

void PopupShop::OnClickClose() {
  MainUI& hub = *TycoonFacade::mainUI();
  // Comes before the block check, so the arrow goes even when the close is refused.
  if (std::exchange(exitTutorialArrow, nullptr)) hub.ClearTutorialArrows();
  if (IsCloseBlocked()) return;
  if (openRacePopop) hub.SetCollectionRedDot(Me::GetBaseHome().collectionData.IsReddot());
  popup_base_ui::OnClickClose();
}

}  // namespace cw
