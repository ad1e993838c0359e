/*
 * Draws one investment and passes a tap on its button to whoever listens; it changes no points or
 * levels itself. Filling a cell stores its row and event first, since the drawing steps read both.
 * The static part, such as title and target, is drawn once per fill, while level, effects, price
 * and button are read from the event's record at each refresh.
 */
#include "events/points/item_invest.h"

#include "core/const_string.h"
#include "core/util.h"
#include "engine/data/format.h"
#include "engine/data/localization.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "events/points/compound_price.h"
#include "progression/ad_reports.h"
#include "progression/cards/seat_cards.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/events/event_invest_info.h"
#include "tables/metadata.h"

namespace cw {
namespace {

struct TargetLook {
  std::string image;
  std::string name;
};

// The icon's name is the tail of the machine's image name from "Quest" on: "Press_Quest_Roll"
// would give "Quest_Roll". Without that word the icon is empty, and without a machine row the name
// is too.
TargetLook LookOfLine(const FactoryData& line) {
  const MachineRow* machine = line.machineInfo();
  if (machine == nullptr) return {};
  const std::size_t badge = machine->MachineImg.find("Quest");
  return {badge != std::string::npos ? machine->MachineImg.substr(badge) : "",
          machine->MachineName()};
}

// Tries the mold first, then the production lines of the current stage. A target that is neither
// counts as the event's station.
TargetLook LookOf(int target, int eventType) {
  if (target == TycoonHelper::MoldLayerIndex) {
    return {"Quest_Molding", Localize(ConstString::StrMold)};
  }
  const auto& stage = Me::Home().CurrentStageData;
  // With 5 lines, targets up to 5 may be a line and 6 goes on to the station. A target whose line
  // is null goes there as well.
  if (stage && target <= std::ssize(stage->FactoryDatas)) {
    if (const auto line = stage->GetFactory(target)) return LookOfLine(*line);
  }
  const EventPointMakerRow* station = CurrentStationRow(Me::GetHomeType(eventType));
  return {ConstString::GetEventQuestIcon(eventType),
          station != nullptr ? SeatCards::OfStation(*station).title : ""};
}

}  // namespace

CW_COMPONENT(ItemInvest);

void ItemInvest::Bind(Binder& bind) {
  bind.Ref("lbTitle", lbTitle);
  bind.Ref("lbCurState", lbCurState);
  bind.Ref("sprTargetMachine", sprTargetMachine);
  bind.Ref("btnUpgrade", btnUpgrade);
  bind.Ref("sprPointIcon", sprPointIcon);
  bind.Ref("lbPrice", lbPrice);
  bind.Ref("spBefore", spBefore);
  bind.Ref("lbBefore", lbBefore);
  bind.Ref("afterState", afterState);
  bind.Ref("spAfter", spAfter);
  bind.Ref("lbAfter", lbAfter);
  bind.Ref("MaxNoti", MaxNoti);
  bind.Ref("Arrow", Arrow);
  bind.Click("onClick_Invest", &ItemInvest::onClick_Invest);
}

// The levels owned are the purchases that have raised the price. A base of 100 with a growth of
// 0.5 costs 100 at level 0, 150 at level 1 and 225 at level 2.
int ItemInvest::PriceOf(const EventInvestRow& row, const EventData& event) {
  return CompoundPrice(row.price, row.price_add, event.GetInvestLevel(row.index));
}

std::string ItemInvest::resultStr(const EventInvestRow& row, int investValue) {
  // Speed and price values are percentages: 10 gives "x1.10" for speed and "x0.90" for price. A
  // production value is the factor itself, so 2 gives "x2".
  const float fraction = static_cast<float>(investValue) / 100;
  switch (row.invest_type) {
    case INVEST_TYPE::UPGRADE_SPEED:
      return Format("x{0:F2}", 1 + fraction);
    case INVEST_TYPE::UPGRADE_PRODUCTION:
      return Format("x{0}", investValue);
    case INVEST_TYPE::DECREASE_PRICE:
      return Format("x{0:F2}", 1 - fraction);
  }
  return {};
}

const EventData& ItemInvest::Event() const { return Me::GetHomeType(curEvent).eventData; }

void ItemInvest::SetData(const EventInvestRow& info, int eventType) {
  // The cell keeps the address of the row, so the row has to outlive it. Drawing, refreshing and
  // tapping all read through this pointer and need it set.
  mInvestInfo = &info;
  curEvent = eventType;
  sprPointIcon->SetPicture(ConstString::GetEventPointIcon(curEvent));
  spBefore->SetPicture(info.Res);
  spAfter->SetPicture(info.Res);
  DrawTarget();
  refreshData();
}

void ItemInvest::DrawTarget() {
  const TargetLook look = LookOf(mInvestInfo->target, curEvent);
  sprTargetMachine->SetPicture(look.image);
  lbTitle->SetText(look.name + "\n" + mInvestInfo->Desc());
}

void ItemInvest::refreshData() {
  const EventInvestRow& row = *mInvestInfo;
  const int level = Event().GetInvestLevel(row.index);
  const int price = PriceOf(row, Event());
  const bool isMax = level >= row.TotalLevel();
  lbCurState->SetText(Format("[FFE773]{0}[-]/{1}", level, row.TotalLevel()));
  // Entry `level - 1` holds the effect of the level owned and entry `level` that of the next. At
  // level 3 these are entries 2 and 3. Level 0 has no entry of its own and shows a fixed text.
  lbBefore->SetText(level > 0 ? resultStr(row, row.investAddValue[level - 1])
                              : ConstString::StrMultiple0);
  // At the top level there is no next effect to read, so the label keeps its old text and is
  // hidden with its parent below.
  if (!isMax) lbAfter->SetText(resultStr(row, row.investAddValue[level]));
  afterState->SetActive(!isMax);
  Arrow->SetActive(!isMax);
  MaxNoti->SetActive(isMax);
  SetActive(sprPointIcon, !isMax);
  lbPrice->SetText(isMax ? ConstString::StrMaxLevel : Util::ConvertNumberToShort(BigInt(price)));
  // The purchase handler checks level and points again, so this state is a hint to the player and
  // not the rule itself.
  btnUpgrade->SetEnabled(!isMax && Event().point >= price);
}

void ItemInvest::onClick_Invest() {
  onLevelUpEvent.Emit(*mInvestInfo);
  // The level is read after the signal has gone out, so a purchase made by its handler is already
  // counted in the report.
  FirebaseHelper::LogEventWithParameter(
      FirebaseHelper::LogType::INVEST, "season",
      {StageParameter(),
       {"lv", Format("{0:D2}", Event().GetInvestLevel(mInvestInfo->index))},
       {"idx", Format("{0:D2}", mInvestInfo->index)},
       SeasonParameter()});
}

}  // namespace cw
