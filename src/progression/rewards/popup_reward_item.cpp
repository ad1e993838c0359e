/*
 * Draws one reward line, both as the single item flying out of the box and as a cell of the final
 * grid. Init sets the amounts and the look and must come first; StartUpdateBar then lets a card's
 * copies count up from the previous number, and TurnOnMultiplierIcon raises the amount and the
 * target for a doubling. The counts live in startCount, curCount and targetCount, which the
 * counting routine and the badge share.
 */
#include "progression/rewards/popup_reward_item.h"

#include <algorithm>

#include "core/const_string.h"
#include "core/data_index.h"
#include "core/util.h"
#include "engine/data/localization.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/sprite.h"
#include "progression/cards/card_look.h"
#include "state/card_data.h"
#include "state/me.h"
#include "state/user_data.h"
#include "tables/cards/card_info.h"
#include "tables/metadata.h"
#include "tables/rewards/item_info.h"

namespace cw {
namespace {

constexpr int kFramesBeforeCounting = 5;
constexpr int kFirstCountStep = 2;

float PictureScale(REWARDTYPE type) {
  if (type == REWARDTYPE::CURRENCY || type == REWARDTYPE::EVENT_POINT) return 1.5f;
  return type == REWARDTYPE::TIME_WARP ? 0.75f : 1;
}

}  // namespace

CW_COMPONENT(PopupRewardItem);

void PopupRewardItem::Bind(Binder& bind) {
  bind.Ref("SpriteBackground", SpriteBackground);
  bind.Ref("button", button);
  bind.Ref("SpriteBoundBackground", SpriteBoundBackground);
  bind.Ref("LabelName", LabelName);
  bind.Ref("SpriteImage", SpriteImage);
  bind.Ref("ObjectCard", ObjectCard);
  bind.Ref("LabelLevel", LabelLevel);
  bind.Ref("LabelRemainingCount", LabelRemainingCount);
  bind.Ref("PBBar", PBBar);
  bind.Ref("LabelAmount", LabelAmount);
  bind.Ref("MultipliedIconObject", MultipliedIconObject);
  bind.Ref("MultipliedLabel", MultipliedLabel);
  bind.Value("cash-background", CashBackground);
}

void PopupRewardItem::Init(REWARDTYPE type, int idx, const BigInt& amount,
                           const BigInt& prevCount) {
  // The same item is reused for line after line, and a count still running would go on into the
  // new line's numbers.
  StopRoutine(counting);
  currentType = type;
  getAmount = amount;
  startCount = curCount = prevCount;
  // With 3 copies before and 5 gained, the count runs from 3 to 8.
  targetCount = prevCount + amount;
  maxCount = 0;
  cardIdx = 0;

  // Needs currentType, which is why the fields are set first. False means there is nothing to
  // draw, and the whole object is hidden.
  hasLook = ShowItem(idx);
  Owner().SetActive(hasLook);
  const bool isCard = type == REWARDTYPE::CARD;
  SetActive(ObjectCard, isCard);
  SetActive(SpriteBoundBackground, isCard);
  if (!hasLook) return;

  SetButtonEnabled(true);
  ShowAmount(amount);
  // Put back on every Init, since an earlier card may have left its frame here; ShowCard replaces
  // it again for a card.
  SpriteBackground->SetPicture(CashBackground);
  if (isCard) ShowCard(idx);
}

bool PopupRewardItem::ShowItem(int idx) {
  if (currentType == REWARDTYPE::NONE) {
    LogWarning("none Type");
    return false;
  }
  if (currentType == REWARDTYPE::EVENT_POINT) {
    LabelName->SetKey("11001_name");
    SpriteImage->SetPicture(ConstString::GetIconString(idx));
  } else if (DataIndex::IsNut(idx)) {
    LabelName->SetText(ConstString::GetUpgradeItemName());
    // Cards have no branch of their own here: they too take name and picture from an item row, and
    // without one the cell stays hidden.
    SpriteImage->SetPicture(ConstString::GetIconString(idx));
  } else if (const ItemRow* item = Metadata::Item().GetInfo(idx)) {
    LabelName->SetText(item->Name());
    SpriteImage->SetPicture(item->Img());
  } else {
    return false;
  }
  SpriteImage->Owner().SetLocalScale(PictureScale(currentType));
  return true;
}

void PopupRewardItem::ShowCard(int idx) {
  if (const CardRow* row = Metadata::Card().GetInfo(idx)) {
    SpriteBackground->SetPicture(CardLook::Of(row->Type).frame);
    SpriteBoundBackground->SetPicture(CardLook::Of(row->Type).disc);
  }
  cardIdx = idx;
  const auto card = Me::Home().GetCard(idx);
  // A card without a record yet is shown at level 1.
  LabelLevel->SetText(ConstString::StrLevelFmt + FormatValue(card ? card->Level : 1));
  ShowCount(curCount);
}

/// Read on every count, not once: a window opened just before its lines are granted meets a
/// new card before the card has a record.
void PopupRewardItem::ReadNeededCopies() {
  const auto card = Me::Home().GetCard(cardIdx);
  maxCount = card ? card->NeedCardCount() : 0;
}

void PopupRewardItem::ShowAmount(const BigInt& amount) {
  LabelAmount->SetText(currentType == REWARDTYPE::TIME_WARP
                           ? "+" + Util::ConvertNumberToShort(amount)
                           : Format("x{0}", amount));
}

void PopupRewardItem::ShowCount(const BigInt& count) {
  ReadNeededCopies();
  // At 3 of 4 copies the bar stands at 0.75, and from 4 on it is full with the upgrade picture. A
  // maxCount of 0 gives the max-level text and a full bar, which also avoids dividing by zero.
  const bool isFull = count >= maxCount;
  LabelRemainingCount->SetText(maxCount > 0 ? Format("{0}/{1}", count, maxCount)
                                            : Localize(ConstString::StrMaxLevel));
  PBBar->SetValue(isFull ? 1 : count.ToFloat() / static_cast<float>(maxCount));
  PBBar->Foreground().SetPicture(isFull ? ConstString::StrPossibleUpgradeGaugeImage
                                        : ConstString::StrDefaultGaugeImage);
}

void PopupRewardItem::SetButtonEnabled(bool enabled) { button->SetTappable(enabled); }

void PopupRewardItem::StartUpdateBar() {
  // Stops an earlier count, so that two routines never advance curCount together.
  StopRoutine(counting);
  if (currentType == REWARDTYPE::CARD) counting = StartRoutine(CountUp());
}

Routine PopupRewardItem::CountUp() {
  for (int frame = 0; frame < kFramesBeforeCounting; ++frame) co_await NextFrame();
  // The step grows by one each frame, so large gains finish quickly: from 3 to 12 the label shows
  // 5, 8 and 12, the last step being cut to the target.
  for (int step = kFirstCountStep; curCount < targetCount; ++step) {
    curCount = std::min(curCount + step, targetCount);
    ShowCount(curCount);
    co_await NextFrame();
  }
}

void PopupRewardItem::TurnOnMultiplierIcon(int multipliedValue) {
  if (currentType == REWARDTYPE::EVENT_POINT) return;
  MultipliedIconObject->SetActive(true);
  MultipliedLabel->SetText(Format("x{0}", multipliedValue));
  // Worked out from the original amount and not from the one on display, so a repeated call does
  // not multiply twice. With 3 copies before, 5 gained and a multiplier of 2, the total is 10 and
  // the target 13.
  const BigInt total = getAmount * multipliedValue;
  targetCount = startCount + total;
  ShowAmount(total);
  ShowCount(targetCount);
}

}  // namespace cw
