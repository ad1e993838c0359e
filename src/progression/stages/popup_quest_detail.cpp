/*
 * Fills a popup with one quest's texts, progress and chest contents, and handles its claim and
 * help buttons. Show copies the order, line and type of the quest into fields, and the later taps
 * work from these, so it has to run first. A claim is reported, closes the popup and then clears
 * the quest on the stage. Help either points an arrow at the press and pans the floor to it, or
 * shows a toast. Closing goes through the OnClickClose override, which also restores the banner.
 */
#include "progression/stages/popup_quest_detail.h"

#include <string>
#include <utility>

#include "core/const_string.h"
#include "core/data_index.h"
#include "core/game_type.h"
#include "engine/data/localization.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/sprite.h"
#include "floor/factory_mgr.h"
#include "floor/overlay/factory_ui.h"
#include "floor/overlay/machine_ui.h"
#include "floor/rails/side_rail.h"
#include "floor/rails/start_rail.h"
#include "floor/seats/factory_manager.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/quests/quest_look.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/ads/game_ad_manager.h"
#include "progression/ad_reports.h"
#include "progression/rewards/chest_ui_item.h"
#include "state/me.h"
#include "state/stage/factory_data.h"
#include "state/stage/quest_data.h"
#include "state/stage/stage_data.h"
#include "state/user_data.h"
#include "tables/events/event_point_maker_info.h"
#include "tables/metadata.h"
#include "tables/rewards/chest_info.h"
#include "tables/stages/quest_info.h"

namespace cw {
namespace {

constexpr int kNoLine = QuestInfo::AllStageQuestIdx;
constexpr int kGuidedStageIdx = DataIndex::StageBaseIdx + 3;
constexpr int kGuidedLines = 3;
constexpr int kNoCards = -1;
constexpr float kHelpArrowSeconds = 5;
constexpr Vec2 kPriceArrowOffset{0, 100};

/// The icon and the amount of each item that a claim pays, in an event the pass value first.
std::vector<std::pair<std::string, std::string>> ItemLines(const ChestRow& chest) {
  std::vector<std::pair<std::string, std::string>> lines;
  if (IsEventGame()) {
    const int stageNumber = Me::Home().CurrentStageData->GetStageNum();
    // A stage without a row in this table gets no line for the pass value.
    if (const auto* station = Metadata::EventPointMaker().GetInfo(CurrentGameType(), stageNumber)) {
      lines.emplace_back(ConstString::GetIconString(DataIndex::EventPointIdx),
                         FormatValue(station->rewardPointPass));
    }
  }
  for (const RandomValue& value : chest.RandomValues) {
    lines.emplace_back(value.Img, ChestUIItem::RangeText(value.Min, value.Max));
  }
  return lines;
}

void ReportClaim(int stageIdx, int order) {
  FirebaseHelper::LogEventWithParameter(
      FirebaseHelper::LogType::STAGE,
      FirebaseHelper::GetUnderbarSaparatedString(
          FirebaseHelper::GetStageNumberStringFromStageIndex(stageIdx), "quest_order",
          FormatValue(order, "00"), "clear"),
      FirebaseHelper::Parameters{SeasonParameter()});
}

/// On the guided stage quest n brings the offer of line n, if it was about the line before.
void RevealGuidedLine(int order, int questLayer) {
  const bool isFirst = order == QuestData::StartQuestOrder;
  // The first quest has to be about no line. A later one, say order 3, passes with layer 2, and
  // order 4 is past kGuidedLines.
  if (order > kGuidedLines || questLayer != (isFirst ? kNoLine : order - 1)) return;
  const FactoryMgr* floor = TycoonFacade::factoryMgr();
  // The floor, its rail or the rail's empty UI can be absent; the offer is then skipped, but the
  // first quest still shows its arrow.
  const SideRail* rail = floor != nullptr ? floor->GetSideRail(order) : nullptr;
  if (rail != nullptr && rail->ObjectEmptyUI() != nullptr) rail->ObjectEmptyUI()->SetActive(true);
  if (isFirst) TycoonFacade::mainUI()->ShowTutorialArrowStage3_MachineLayer1Open();
}

}  // namespace

CW_COMPONENT(PopupQuestDetail);

void PopupQuestDetail::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("LabelTitle", LabelTitle);
  bind.Ref("LabelText", LabelText);
  bind.Ref("PBClear", PBClear);
  bind.Ref("LabelClear", LabelClear);
  bind.Ref("SpriteChest", SpriteChest);
  bind.Ref("BtnHelp", BtnHelp);
  bind.Ref("BtnClaim", BtnClaim);
  bind.Ref("rewardCard", rewardCard);
  bind.Ref("lbRewardCard", lbRewardCard);
  bind.Ref("line", line);
  bind.Refs("rewardItems", rewardItems);
  bind.Click("OnClickClaim", &PopupQuestDetail::OnClickClaim);
  bind.Click("OnClickHelp", &PopupQuestDetail::OnClickHelp);
}

void PopupQuestDetail::Show(const QuestData& data, int questOrder) {
  Show();
  TycoonFacade::mainUI()->ClearTutorialArrows();
  TycoonFacade::mainUI()->ShowTutorialArrowStage3_MoldManager();

  // Needs a quest that has its table row, and a current stage.
  const QuestRow& quest = *data.questInfo();
  const StageData& stage = *Me::Home().CurrentStageData;
  order = questOrder;
  layer = quest.QuestIdx;
  questType = quest.QuestType;
  LabelTitle->SetText(QuestText(quest.QuestText3, quest, stage));
  LabelText->SetText(QuestText(quest.QuestText2, quest, stage));
  BtnClaim->SetActive(data.PossibleClear());
  // IsPressQuest reads questType, so the fields above must be set first. The test matches the two
  // branches of OnClickHelp, so the button shows just where a tap has an answer.
  BtnHelp->SetActive(IsPressQuest() || layer == kNoLine);
  DrawProgress(data);
  // Without a stage row or a chest the reward part keeps what it held before.
  if (const StageRow* row = stage.stageInfo()) {
    if (const ChestRow* chest = Metadata::Chest().GetInfo(row->QuestRewardChestIdx)) {
      drawReward(*chest);
    }
  }
  GameAdManager::Instance().ShowBanner();
}

void PopupQuestDetail::DrawProgress(const QuestData& data) {
  PBClear->SetValue(QuestProgress(data));
  // Read back from the bar, so that the gauge picture agrees with the value the bar holds.
  const bool isDone = PBClear->Value() >= 1;
  PBClear->Foreground().SetPicture(isDone ? ConstString::StrPossibleUpgradeGaugeImage
                                          : ConstString::StrDefaultGaugeImage);
  LabelClear->SetText(QuestCountText(data));
}

void PopupQuestDetail::drawReward(const ChestRow& chestInfo) {
  SpriteChest->SetPicture(chestInfo.Img);
  // One bound other than -1 is enough: -1 and -1 hide the card and its line, 0 and 2 show them.
  const bool hasCards =
      chestInfo.CardFullMinCount != kNoCards || chestInfo.CardFullMaxCount != kNoCards;
  rewardCard->SetActive(hasCards);
  line->SetActive(hasCards);
  lbRewardCard->SetText(
      ChestUIItem::RangeText(chestInfo.CardFullMinCount, chestInfo.CardFullMaxCount));

  const auto lines = ItemLines(chestInfo);
  // The number of cells is fixed: with 3 cells, 5 lines lose their last 2, and 2 lines leave the
  // third cell hidden. In an event the pass value comes first and so keeps its place.
  for (std::size_t i = 0; i < rewardItems.size(); ++i) {
    if (i < lines.size()) {
      rewardItems[i]->Show(lines[i].first, lines[i].second);
    } else {
      rewardItems[i]->Hide();
    }
  }
}

void PopupQuestDetail::OnClickClaim() {
  // Sets the flag and tests its old value in one step, so a second tap on the same popup ends here
  // and the quest is claimed once.
  if (std::exchange(isReward, true)) return;
  UserData& record = Me::Home();
  const auto stage = record.CurrentStageData;
  if (!record.ContainTutorialFlag(TUTORIAL_FLAG::CLICK_QUEST_COMPLETE)) {
    record.AddTutorialFlag(TUTORIAL_FLAG::CLICK_QUEST_COMPLETE);
  }
  ReportClaim(stage->Idx, order);
  OnClickClose();
  stage->ClearQuest(order);
  // The stage pointer was copied at the start, so this still tests the stage of the claimed quest,
  // even if CurrentStageData has moved on.
  if (!IsEventGame() && stage->Idx == kGuidedStageIdx) RevealGuidedLine(order, layer);
}

bool PopupQuestDetail::IsPressQuest() const {
  return questType == QUESTTYPE::EQUIP_MANAGER_MOLD || questType == QUESTTYPE::UPGRADE_MOLD;
}

void PopupQuestDetail::OnClickHelp() {
  if (!is_valid_popup()) return;
  if (IsPressQuest()) {
    ShowHelpAtPress();
  } else if (layer == kNoLine) {
    // The number of the type picks the text, padded to two digits: type 4 asks for
    // toast_help_questtype_04.
    TycoonFacade::mainUI()->ShowToast(Format("toast_help_questtype_{0:00}", questType));
  }
}

void PopupQuestDetail::ShowHelpAtPress() {
  FactoryMgr* floor = TycoonFacade::factoryMgr();
  // Without a floor or its start rail there is nothing to point at, and the popup stays open.
  if (floor == nullptr || !floor->startRail) return;
  MainUI& mainUI = *TycoonFacade::mainUI();
  const float pressY = floor->startRail->Owner().WorldPosition().y;
  // The price label belongs to the overlay and the seat to the floor, so the two cases need
  // different arrow calls. Both pan to the height of the start rail.
  if (questType == QUESTTYPE::UPGRADE_MOLD) {
    const FactoryUI* overlay = TycoonFacade::factoryUI();
    if (overlay == nullptr || !overlay->MoldMachineUI) return;
    ShowHelpInUI(*floor, mainUI, overlay->MoldMachineUI->PriceLabel(), pressY);
  } else {
    FactoryManager* seat = floor->startRail->Seat();
    // A missing seat is passed as null: the arrow is left out, but the floor still pans and the
    // popup closes.
    ShowHelp(*floor, mainUI, seat != nullptr ? &seat->Owner() : nullptr, pressY);
  }
}

void PopupQuestDetail::ShowHelp(FactoryMgr& floor, MainUI& mainUI, Object* target, float targetY) {
  if (target != nullptr) {
    // A target on the floor is given together with the floor's camera; ShowHelpInUI passes an
    // offset instead.
    mainUI.ShowTutorialArrow(*target, *floor.MainCamera(), ARROWPOSTYPE::TOP, {},
                             kHelpArrowSeconds);
  }
  floor.PanTo(targetY);
  OnClickClose();
}

void PopupQuestDetail::ShowHelpInUI(FactoryMgr& floor, MainUI& mainUI, Object& target,
                                    float targetY) {
  mainUI.ShowTutorialArrow(target, ARROWPOSTYPE::TOP, kPriceArrowOffset, kHelpArrowSeconds);
  floor.PanTo(targetY);
  OnClickClose();
}

void PopupQuestDetail::OnClickClose() {
  // Claim and help close through here too, so the banner raised in Show is dealt with on those
  // ways out as well.
  RestoreBanner();
  popup_base_ui::OnClickClose();
}

}  // namespace cw
