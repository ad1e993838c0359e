/*
 * Draws one quest as a row with its text, icons, progress bar and claim marker, and opens the
 * quest's detail popup on a tap. SetData takes the quest and redraws everything, and is called
 * again for the same quest whenever progress changes; Hide lets go of it. Between calls the row
 * remembers the last count and the bar's last value, from which it tells when to play the effect
 * and when to start the claiming tutorial.
 */
#include "mainscreen/quests/quest_ui_item.h"

#include <utility>

#include "core/const_string.h"
#include "engine/anim/tweens.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/sprite.h"
#include "floor/guided_stages.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/quests/quest_look.h"
#include "mainscreen/tycoon_facade.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/rewards/chest_info.h"
#include "ui/popup/back_button_listener.h"
#include "ui/resources/tycoon_resources.h"

namespace cw {
namespace {

void TeachClaiming() {
  MainUI* hub = TycoonFacade::mainUI();
  // Stops once the tutorial's flag is in the record, so players who have been taught are left
  // alone.
  if (hub == nullptr || Me::Home().ContainTutorialFlag(TUTORIAL_FLAG::CLICK_QUEST_COMPLETE)) return;
  // Comes before the tutorial popup opens, so that it reaches only what was there before.
  back_button_listener::Clear();
  hub->OpenQuestCompleteTutorialPopup();
}

}  // namespace

CW_COMPONENT(QuestUIItem);

void QuestUIItem::Bind(Binder& bind) {
  bind.Ref("SpriteIcon", SpriteIcon);
  bind.Ref("SpriteIcon_2", SpriteIcon_2);
  bind.Ref("SpriteCakeIcon", SpriteCakeIcon);
  bind.Ref("SpriteChest", SpriteChest);
  bind.Ref("LabelText", LabelText);
  bind.Ref("PBClear", PBClear);
  bind.Ref("LabelCount", LabelClear);
  bind.Ref("ObjectReward", ObjectReward);
  bind.Ref("ObjectRewardPositionAni", ObjectRewardPositionAni);
  bind.Ref("BtnBG", BtnBG);
  bind.Ref("ScaleAni", ScaleAni);
  bind.Value("effect", Effect);
  bind.Value("bob-above", bobAbove);
  bind.Value("bob-below", bobBelow);
  bind.Click("OnClickOpenPopup", &QuestUIItem::OnClickOpenPopup);
}

// A hidden row holds no quest and answers 0 here, and false in PossibleClear.
int QuestUIItem::Order() const { return data ? data->Order : 0; }

bool QuestUIItem::PossibleClear() const { return data && data->PossibleClear(); }

// The quest, its info and the current stage must all exist, as they are dereferenced unchecked;
// QuestUI::FillRows passes only quests that have an info.
void QuestUIItem::SetData(std::shared_ptr<QuestData> quest) {
  data = std::move(quest);
  data->AcceptQuest();
  Owner().SetActive(true);
  Owner().SetName(std::to_string(data->Order));

  const QuestRow& row = *data->questInfo();
  const StageData& stage = *Me::Home().CurrentStageData;
  LabelText->SetText(QuestText(row.QuestText1, row, stage));
  BtnBG->SetNormalSprite(PossibleClear() ? ConstString::StrQuestBG2 : ConstString::StrQuestBG1);
  DrawIcons(row, stage);
  DrawClaimMarker(stage);

  // Read before DrawProgress overwrites the bar. Going from 0.95 to 1 starts the lesson, while a
  // redraw of a bar that was already full does not.
  const bool wasFull = PBClear->Value() >= 1;
  DrawProgress();
  // Last, since the windows that this closes may redraw the bar.
  if (!wasFull && PBClear->Value() >= 1) TeachClaiming();
}

void QuestUIItem::Hide() {
  data = nullptr;
  Owner().SetActive(false);
}

void QuestUIItem::DrawIcons(const QuestRow& quest, const StageData& stage) {
  if (const StageRow* row = stage.stageInfo()) {
    const ChestRow* chest = Metadata::Chest().GetInfo(row->QuestRewardChestIdx);
    // A stage or chest missing from the tables leaves the picture that is already there.
    if (chest != nullptr) SpriteChest->SetPicture(chest->Img);
  }
  const std::string_view verb = QuestVerbIcon(quest);
  SetActive(SpriteIcon_2, !verb.empty());
  SpriteIcon_2->SetPicture(verb);

  // Cake sales use a sprite of their own, as their picture is loaded by product and level; the two
  // icons are never shown together.
  const bool showsCake = quest.QuestType == QUESTTYPE::SELLCAKE;
  SetActive(SpriteIcon, !showsCake);
  SetActive(SpriteCakeIcon, showsCake);
  if (!showsCake) {
    const std::string subject = QuestSubjectIcon(quest, stage);
    if (!subject.empty()) SpriteIcon->SetPicture(subject);
  } else if (const ProductRow* product = stage.productInfo()) {
    // Levels count from one and the images from zero, so level 1 asks for image 0.
    SpriteCakeIcon->SetPicture(TycoonResources::GetInstance().GetLoadSprite(
        "Cake", product->getProductImg(product->TotalLevel - 1)));
  }
}

void QuestUIItem::DrawClaimMarker(const StageData& stage) {
  // The marker turns upside down only on the hiring stage, before its first cleared quest and once
  // the CLICK_NEXT_STAGE flag is set. It then bobs in the range meant for below the row.
  const bool pointsUp = stage.Idx == GuidedStages::kHiringStageIdx && stage.QuestClearCount == 0 &&
                        Me::Home().ContainTutorialFlag(TUTORIAL_FLAG::CLICK_NEXT_STAGE);
  const Vec2 bob = pointsUp ? bobBelow : bobAbove;
  ObjectReward->SetRotation(pointsUp ? 180 : 0);
  // The pair is no position: its x is the height where the bobbing starts and its y the height
  // where it ends.
  ObjectRewardPositionAni->from.y = bob.x;
  ObjectRewardPositionAni->to.y = bob.y;
  ObjectReward->SetActive(PossibleClear());
}

void QuestUIItem::DrawProgress() {
  PBClear->SetValue(QuestProgress(*data));
  PBClear->Foreground().SetPicture(PossibleClear() ? ConstString::StrPossibleUpgradeGaugeImage
                                                   : ConstString::StrDefaultGaugeImage);
  LabelClear->SetText(QuestCountText(*data));
  // The first draw has no earlier count to compare with, so it plays nothing; after that any
  // change of the count sets off the effect.
  if (saveCurValue && *saveCurValue != data->CurCount) PlayEffect();
  saveCurValue = data->CurCount;
}

void QuestUIItem::PlayEffect() {
  if (!Owner().IsActiveInHierarchy()) return;
  Instantiate(Effect, &Owner());
  // Each change adds another effect object, but a scale animation under way is left to finish, so
  // quick changes do not keep throwing it back to its start.
  if (!ScaleAni->IsPlaying()) ScaleAni->Restart();
}

void QuestUIItem::OnClickAccept() {
  // Redraws only if the quest reports that it was accepted; SetData then calls AcceptQuest once
  // more.
  if (data && data->AcceptQuest()) SetData(data);
}

void QuestUIItem::OnClickOpenPopup() {
  MainUI* hub = TycoonFacade::mainUI();
  // A tap on a row without a quest, or without a main UI, is ignored.
  if (data && hub != nullptr) hub->OpenQuestDetailPopup(data, data->Order);
}

}  // namespace cw
