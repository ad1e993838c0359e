/*
 * Draws an event station's box count, yield and upgrade offer, and buys the offered levels.
 * Changes of gold redraw the upgrade half and changes of event points the other half, both from
 * the current record. A purchase updates and saves the record first, and then passes the new level
 * on to the station on the floor.
 */
#include "events/station/event_point_ui.h"

#include "core/const_string.h"
#include "core/game_type.h"
#include "core/util.h"
#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/sprite.h"
#include "events/station/factory_event_point.h"
#include "events/station/station_rules.h"
#include "floor/factory_mgr.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "state/me.h"
#include "state/user_data.h"
#include "tables/events/event_point_info.h"
#include "tables/metadata.h"
#include "ui/sound/sound_manager.h"

namespace cw {

CW_COMPONENT(EventPointUI);

void EventPointUI::Bind(Binder& bind) {
  bind.Ref("btnUpgrade", btnUpgrade);
  bind.Ref("barNow", barNow);
  bind.Ref("barNext", barNext);
  bind.Ref("lbUpValue", lbUpValue);
  bind.Ref("lbPrice", lbPrice);
  bind.Ref("lbCreateValue", lbCreateValue);
  bind.Ref("lbCreateTimer", lbCreateTimer);
  bind.Ref("lbPoint", lbPoint);
  bind.Ref("spX2", spX2);
  bind.Ref("spIcon", spIcon);
  bind.Ref("spCreateIcon", spCreateIcon);
  bind.Click("OnClick_Upgrade", &EventPointUI::OnClick_Upgrade);
}

void EventPointUI::OnCreate() {
  // The box's place is remembered here because PointBox lets other code move it; UpdatePos puts it
  // back.
  pointBox = Owner().FindDescendant("Box");
  pointBoxPlace = pointBox->LocalPosition();
  Me::Home().OnChangeGold.Connect(this, &EventPointUI::RedrawUpgrade);
  Me::Home().eventData.OnChangeEventPoint.Connect(this, &EventPointUI::RedrawPoint);
}

void EventPointUI::UpdatePos(Vec2 pos) {
  Owner().SetWorldPosition(pos);
  pointBox->SetLocalPosition(pointBoxPlace);
  const bool boosted = Me::Home().IsMultiplierActivated();
  // The x2 mark's own visibility serves as the last known state of the multiplier. The yield is
  // redrawn only when that state flips, and not on every move.
  if (boosted == spX2->IsActiveSelf()) return;
  spX2->SetActive(boosted);
  RedrawPoint();
}

void EventPointUI::RedrawAll() {
  RedrawPoint();
  RedrawUpgrade();
  const std::string icon = ConstString::GetEventPointIcon(CurrentGameType());
  spIcon->SetPicture(icon);
  spCreateIcon->SetPicture(icon);
}

void EventPointUI::RedrawPoint() {
  if (!IsEventGame()) return;
  const UserData& record = Me::Home();
  lbPoint->SetText(Util::ConvertNumberToShort(record.eventData.pointBox));
  const EventPointRow* level = Metadata::EventPoint().GetInfo(record.eventData.pointLevel);
  // Without a row for the level the box count is still drawn, while the yield and the time keep
  // their old text.
  if (level == nullptr) return;
  lbCreateValue->SetText("+" + Util::ConvertNumberToShort(BigInt(StationRules::Yield(record))));
  lbCreateTimer->SetText(Format("{0:N1}s", level->Time));
}

void EventPointUI::RedrawUpgrade() {
  if (!IsEventGame()) return;
  const UpgradeOffer offer = StationRules::NextUpgrade(Me::Home());
  const bool capped = offer.IsCapped();
  const bool affordable = offer.IsCoveredBy(Me::Home().GetGold());
  // An offer can be capped at the last level or for want of a row. Only the second shows a dash
  // for the level; the price shows a dash in both cases.
  const bool hasNoRow = capped && !Metadata::EventPoint().IsMaxLevel(offer.level);
  lbUpValue->SetText(hasNoRow ? "-" : offer.LevelText(affordable));
  lbPrice->SetText(capped ? "-" : Util::ConvertNumberToShort(offer.needGold));
  // The first bar stands at the present level and the second at the level after the purchase: at
  // level 12 with 5 more on offer they take the shares of 12 and 17. A capped offer fills the
  // first and empties the second.
  barNow->SetValue(capped ? 1 : offer.bracket.ShareOf(offer.level));
  barNext->SetValue(capped ? 0 : offer.bracket.ShareOf(offer.level + offer.plusLevel));
  // Grey at the last level too, like the floor's capped widgets: there is nothing left to buy.
  btnUpgrade->SetNormalSprite(affordable ? "Btn_Upgrade_0" : "Btn_Upgrade_1");
  btnUpgrade->SetTappable(affordable);
}

void EventPointUI::OnClick_Upgrade() {
  UserData& record = Me::Home();
  // The offer is worked out again at the tap, so the price and the levels come from the record as
  // it is now and not from what the button last showed.
  const UpgradeOffer offer = StationRules::NextUpgrade(record);
  if (!offer.IsCoveredBy(record.GetGold())) return;
  // The level rises before the gold is taken, so a redraw set off by the change of gold already
  // reads the new level.
  record.eventData.AddPointLevel(offer.plusLevel);
  record.AddGold(-offer.needGold);
  record.SaveData();

  RedrawAll();
  // The station keeps a pointer to its level's row, so it has to be told to fetch the new one.
  TycoonFacade::factoryMgr()->GetEventPoint()->RewardLevel();
  TycoonFacade::mainUI()->ShowEventLevelup();
  SoundManager::Play(ConstString::StrSFXLevelup);
}

}  // namespace cw
