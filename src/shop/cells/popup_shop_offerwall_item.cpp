/*
 * Offers gems for watching a video and shows the wait until the next one. Redraw asks the base
 * record whether the reward is ready and draws the button to match, on enabling and at each tick.
 * A click starts a video, and its callback grants the gems and stamps the record's timer with the
 * current UTC time.
 */
#include "shop/cells/popup_shop_offerwall_item.h"

#include <string>

#include "core/data_index.h"
#include "core/game_consts.h"
#include "core/game_type.h"
#include "core/time_util.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/ads/game_ad_manager.h"
#include "progression/ad_reports.h"
#include "shop/cells/button_faces.h"
#include "state/game_time.h"
#include "state/me.h"
#include "state/saturate.h"
#include "state/tuning.h"
#include "state/user_data.h"

namespace cw {
namespace {

constexpr int kFlyingGems = 5;
constexpr Color kReadyOutline = Color::FromBytes(202, 69, 9);
constexpr Color kWaitingOutline{0.5f, 0.5f, 0.5f};

int GemAmount() {
  return GameConsts::IsChinese() ? Tuning().CN_shop_gem_value : Tuning().IOS_shop_gem_value;
}

void GrantGems() {
  UserData& record = Me::GetBaseHome();
  // Through the current record, whose signal the gem counter listens to.
  Me::Home().AddItemCount(DataIndex::FreeCashIdx, GemAmount());
  TycoonFacade::mainUI()->SpreadCashObjects(kFlyingGems, 1, true);
  record.OfferwallAdsRewardTimer = GameTime::UtcTicks();
  // During an event the record stamped above is not the current one, so it is saved here
  // explicitly.
  if (IsEventGame()) record.SaveData();
  ReportAdReward("shop_gem", record);
}

}  // namespace

CW_COMPONENT(PopupShopOfferwallItem);

void PopupShopOfferwallItem::Bind(Binder& bind) {
  bind.Ref("spDot", spDot);
  bind.Ref("lbAdsValue", lbAdsValue);
  bind.Ref("lbAdsReward", lbAdsReward);
  bind.Ref("btnAds", btnAds);
  bind.Click("onClick_AdsReward", &PopupShopOfferwallItem::onClick_AdsReward);
}

void PopupShopOfferwallItem::OnEnable() {
  lbAdsValue->SetText("x" + std::to_string(GemAmount()));
  Redraw();
}

void PopupShopOfferwallItem::OnUpdate() {
  if (ticker.Tick()) Redraw();
}

void PopupShopOfferwallItem::Redraw() {
  const UserData& record = Me::GetBaseHome();
  const bool isReady = record.IsOfferwallAdsReward();
  spDot->SetActive(isReady);
  btnAds->SetNormalSprite(isReady ? ButtonFace::kVideo : ButtonFace::kWaiting);
  lbAdsReward->SetOutlineColor(isReady ? kReadyOutline : kWaitingOutline);
  if (isReady) {
    lbAdsReward->SetKey("btn_claim");
  } else {
    lbAdsReward->SetText(TimeUtil::GetTimeStringFromIntSec(Saturate(record.GetOfferwallAdsTime())));
  }
}

void PopupShopOfferwallItem::onClick_AdsReward() {
  // Redraw changes only the button's looks, so a click during the wait still arrives and has to be
  // dropped here.
  if (!Me::GetBaseHome().IsOfferwallAdsReward()) return;
  GameAdManager::Instance().ShowVideo([cell = Handle<PopupShopOfferwallItem>(this)] {
    // The reward does not depend on the cell: it is granted even if the cell has gone during the
    // video.
    GrantGems();
    if (cell) cell->Redraw();
  });
}

}  // namespace cw
