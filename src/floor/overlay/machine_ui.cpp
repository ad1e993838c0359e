/*
 * Runs the upgrade widget of either the press, when it holds a StageData, or a line, when it holds
 * a FactoryData. Changes of gold, language or boost only mark it stale, and the late update
 * redraws it once it is on screen. Redraw quotes an offer and compares it with the one on show, so
 * that unchanged parts are left alone. A tap takes a quote of its own, buys the levels and only
 * then spends the gold.
 */
#include "floor/overlay/machine_ui.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/game_type.h"
#include "core/time_util.h"
#include "core/util.h"
#include "engine/anim/tween.h"
#include "engine/base/screen.h"
#include "engine/data/localization.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/sprite.h"
#include "floor/factory_mgr.h"
#include "floor/machines/factory.h"
#include "floor/machines/factory_controller.h"
#include "floor/rails/side_rail.h"
#include "floor/rails/start_rail.h"
#include "mainscreen/tycoon_facade.h"
#include "state/me.h"
#include "state/stage/percent.h"
#include "state/stage/stage_data.h"
#include "state/tuning.h"
#include "state/user_data.h"
#include "ui/sound/sound_manager.h"

namespace cw {
namespace {

/// The stage of the main game that teaches hurrying by taps.
constexpr int kFingerStage = 2;
constexpr std::string_view kAffordablePicture = "Btn_Upgrade_0";
constexpr std::string_view kUnaffordablePicture = "Btn_Upgrade_1";

// Null while the floor, its start rail or the rail's controller is absent, so callers check the
// result.
FactoryController* FindPress() {
  const FactoryMgr* floor = TycoonFacade::factoryMgr();
  return floor != nullptr && floor->startRail ? floor->startRail->FController.Get() : nullptr;
}

const Factory* FindLine(int layer) {
  const FactoryMgr* floor = TycoonFacade::factoryMgr();
  const SideRail* rail = floor != nullptr ? floor->GetSideRail(layer) : nullptr;
  return rail != nullptr ? rail->factory.Get() : nullptr;
}

}  // namespace

CW_COMPONENT(MachineUI);

void MachineUI::Bind(Binder& bind) {
  bind.Ref("LabelValue", LabelValue);
  bind.Ref("LabelValue2", LabelValue2);
  bind.Ref("LabelLevel", LabelLevel);
  bind.Ref("LabelPrice", LabelPrice);
  bind.Ref("SpriteCake", SpriteCake);
  bind.Ref("TweenerCake", TweenerCake);
  bind.Ref("PBLevel", PBLevel);
  bind.Ref("PBNextLevel", PBNextLevel);
  bind.Ref("btnUpgrade", btnUpgrade);
  bind.Ref("fingerUI", fingerUI);
  bind.Ref("spIconX2", spIconX2);
  bind.Value("value-color", normalLabelColor);
  bind.Value("value-outline-color", normalLabelOutlineColor);
  bind.Value("boosted-color", doubleLabelColor);
  bind.Value("boosted-outline-color", doubleLabelOutlineColor);
  bind.Click("OnClickUpgrade", &MachineUI::OnClickUpgrade);
}

void MachineUI::Init(std::shared_ptr<FactoryData> line, std::shared_ptr<StageData> stage,
                     std::string_view cakeImage) {
  factoryData = std::move(line);
  stageData = std::move(stage);
  // With neither source the widget connects to nothing, Redraw draws nothing and Quote gives an
  // empty offer that no tap can buy.
  if (!factoryData && !stageData) return;

  UserData& record = Me::Home();
  record.OnChangeGold.Connect(this, &MachineUI::UpdateDatas);
  Localization::Current().changed.Connect(this, &MachineUI::OnLanguageChanged);
  isNotiFinger = !IsEventGame() && record.CurrentStageIdx() == StageInfo::kIdxBase + kFingerStage;
  SpriteCake->SetPicture(cakeImage);
  SetActive(LabelValue2, factoryData != nullptr);
  if (stageData) {
    stageData->CollectFactoriesLevel();
    // The quest is told one less than the level: a press at level 5 reports 4.
    stageData->UpdateQuestCount(QUESTTYPE::UPGRADE_MOLD, stageData->CreateFactoryLevel - 1);
  }
  // Comes before Redraw because DrawOutput multiplies the gain by shownBoost. The press is never
  // drawn as boosted.
  DrawBoost(factoryData && record.IsMultiplierActivated());
  Redraw();
}

void MachineUI::OnLateUpdate() {
  // Off screen isStale is kept, so a pending redraw happens on the first frame back in view.
  if (!IsOnScreen()) return;
  // The boost is compared each frame. DrawBoost marks the widget stale, so the check below redraws
  // the gain within the same frame.
  if (factoryData && shownBoost != Me::Home().IsMultiplierActivated()) DrawBoost(!shownBoost);
  if (isStale) Redraw();
  setVisibleTouchFinger(true);
}

bool MachineUI::IsOnScreen() const {
  // With a margin of the card's own size, for the mark and the finger that stand out from it.
  return Rect::Around(Owner().ScreenPosition(), Owner().Size() * 3)
      .Overlaps(Screen::Current().Bounds());
}

void MachineUI::OnLanguageChanged() {
  // DrawOutput writes the speed only when the number differs. A new language changes the text
  // around the number but not the number itself, so the remembered speed is dropped to force a
  // rewrite.
  shownSpeed.reset();
  UpdateDatas();
}

void MachineUI::UpdatePos(Vec2 pos, Vec2 btnPos, Vec2 fingerPos) {
  Owner().SetWorldPosition(pos);
  btnUpgrade->Owner().SetWorldPosition(btnPos);
  if (isNotiFinger) fingerUI->SetWorldPosition(fingerPos);
  const Vec2 mark = spIconX2->LocalPosition();
  // The mark keeps its distance but takes the side on which the card stands: a mark at x 40 moves
  // to -40 when the card's local x is -200. The card must therefore be placed first.
  spIconX2->SetLocalPosition({std::copysign(mark.x, Owner().LocalPosition().x), mark.y});
}

// The stage is asked first, which is what makes this the press's widget. The empty offer at the
// end has a price of 0, which IsCoveredBy refuses.
UpgradeOffer MachineUI::Quote() const {
  const bool inBulk = Me::Home().IsMaxLevelup;
  if (stageData) return UpgradeOffer::ForPress(*stageData, inBulk);
  return factoryData ? UpgradeOffer::ForLine(*factoryData, inBulk) : UpgradeOffer();
}

void MachineUI::OnClickUpgrade() {
  const UserData& record = Me::Home();
  // Quoted afresh, not taken from shownOffer, because the gold or the level may have changed since
  // the last redraw.
  const UpgradeOffer offer = Quote();
  const bool affordable = offer.IsCoveredBy(record.GetGold());
  // A bulk purchase ends the hold after one tap. Buying level by level goes on repeating until the
  // gold no longer covers the price.
  if (!affordable || record.IsMaxLevelup) btnUpgrade->StopRepeat();
  if (!affordable) return;
  Buy(offer);
  SoundManager::Play("levelup_01");
  TweenerCake->Restart();
}

void MachineUI::Buy(const UpgradeOffer& offer) {
  if (stageData) {
    stageData->UpgradeCreateFactoryLevel(offer.plusLevel);
    // The controller on the floor is told the new level separately from the stage data. The
    // purchase stands even when there is no controller to tell.
    if (auto* press = FindPress()) press->UpgradeCreatTime(stageData->CreateFactoryLevel);
  } else {
    factoryData->UpgradeLevel(offer.plusLevel, LabelLevel->Owner().WorldPosition());
  }
  // Last, so that whoever follows the gold sees the new level.
  Me::Home().AddGold(-offer.needGold);
}

BigInt MachineUI::getNeedGold(const BigInt& needGold) {
  return ReducedBy(needGold, Me::Home().getRelatedValue(E_RELATED_TYPE::UPGRADE_SALE));
}

void MachineUI::Redraw() {
  isStale = false;
  if (!factoryData && !stageData) return;
  DrawOutput();
  UpgradeOffer offer = Quote();
  const bool affordable = offer.IsCoveredBy(Me::Home().GetGold());
  // Both have to match, since gold can cross the price while the offer stays the same: at a price
  // of 100, going from 90 to 110 gold changes only the button's state.
  if (offer == shownOffer && affordable == shownAffordable) return;
  DrawOffer(offer, affordable);
  shownOffer = std::move(offer);
  shownAffordable = affordable;
}

void MachineUI::DrawOutput() {
  const float speed = stageData ? stageData->Speed() : factoryData->Speed();
  // The exchange stores the new speed and returns the old one. An empty optional equals no number,
  // so the first draw and the one after a change of language write the label.
  if (std::exchange(shownSpeed, speed) != speed) {
    // The press has no gain to show, so its speed takes the main label. A line keeps that label
    // for its gain and puts the speed in the second.
    Label& label = stageData ? *LabelValue : *LabelValue2;
    label.SetText(Format(TimeUtil::timestring_sec(), FormatValue(speed, "F1")));
  }
  if (!factoryData) return;
  BigInt gain = factoryData->AddValue();
  if (shownBoost) gain *= Tuning().Ad_Double_value;
  if (shownGain == gain) return;
  UpdateLabel("+" + Util::ConvertNumberToShort(gain));
  shownGain = std::move(gain);
}

void MachineUI::DrawOffer(const UpgradeOffer& offer, bool affordable) {
  LabelLevel->SetText(offer.LevelText(affordable));
  LabelPrice->SetText(Util::ConvertNumberToShort(offer.needGold));
  // The first bar shows the level held and the second the level after the tap. In a bracket of 10
  // to 25, level 16 with 3 more gives 0.4 and 0.6. At the cap the first is set full whatever the
  // bracket says.
  PBLevel->SetValue(offer.IsCapped() ? 1 : offer.bracket.ShareOf(offer.level));
  PBNextLevel->SetValue(offer.bracket.ShareOf(offer.level + offer.plusLevel));
  btnUpgrade->SetNormalSprite(affordable ? kAffordablePicture : kUnaffordablePicture);
  btnUpgrade->SetTappable(affordable);
}

void MachineUI::DrawBoost(bool boosted) {
  shownBoost = boosted;
  LabelValue->SetTint(boosted ? doubleLabelColor : normalLabelColor);
  LabelValue->SetOutlineColor(boosted ? doubleLabelOutlineColor : normalLabelOutlineColor);
  spIconX2->SetActive(boosted);
  UpdateDatas();
}

Object& MachineUI::PriceLabel() const { return LabelPrice->Owner(); }

void MachineUI::UpdateLabel(std::string_view text) { LabelValue->SetText(text); }

void MachineUI::setVisibleTouchFinger(bool isVisible) {
  if (isNotiFinger) fingerUI->SetActive(isVisible && IsMachineBusy());
}

// A line is busy while it processes, the press while it cannot create another cake. A machine that
// cannot be found counts as idle, which keeps the finger hidden.
bool MachineUI::IsMachineBusy() const {
  if (factoryData) {
    const Factory* line = FindLine(factoryData->Layer);
    return line != nullptr && line->isProcessing();
  }
  const FactoryController* press = FindPress();
  return press != nullptr && !press->possibleCreate();
}

}  // namespace cw
