/*
 * Dresses the rig on its own object as a card or an item, then moves between a looping idle clip
 * and a show clip played once. A setter has to run before the play calls, since it stores the clip
 * names they look up. When the show ends, the rig's completed signal brings the idle back.
 */
#include "floor/seats/factory_manager_spine.h"

#include "engine/anim/rig.h"
#include "engine/anim/rig_data.h"
#include "engine/scene/scene.h"
#include "tables/cards/card_info.h"
#include "tables/rewards/item_info.h"

namespace cw {
namespace {

using Family = FactoryManagerSpine::E_MANAGER_SPINE_DATA;

// The event test applies to machine and manager cards only; a slot card stays in SLOT even when it
// belongs to an event.
Family FamilyOf(const CardRow& card) {
  switch (card.Type) {
    case CARDTYPE::MACHINE:
      return card.IsEventCard() ? Family::ZAJ_EVENT : Family::ADDON;
    case CARDTYPE::MANAGER:
      return card.IsEventCard() ? Family::ZAJ_EVENT : Family::ZAJ;
    case CARDTYPE::SLOT:
      return Family::SLOT;
    default:
      return Family::ZAJ;
  }
}

}  // namespace

CW_COMPONENT(FactoryManagerSpine);

void FactoryManagerSpine::Bind(Binder& bind) {
  bind.Value("spine-data", spineData);
  // ZAJ_EVENT is the last family, at index 3, so three names fail here and four pass.
  if (spineData.size() <= static_cast<std::size_t>(Family::ZAJ_EVENT)) {
    bind.Error("spine-data must name the rig of each of the four families");
  }
}

void FactoryManagerSpine::OnCreate() {
  AP = &Owner().GetOrAdd<Rig>();
  AP->completed.Connect(this, &FactoryManagerSpine::OnCompleted);
}

void FactoryManagerSpine::Wear(Family family) {
  const auto index = static_cast<std::size_t>(family);
  if (index < spineData.size()) AP->SetData(RigData::Load(spineData[index]));
}

void FactoryManagerSpine::setCardData(const CardRow& info, bool isCard) {
  StrIdleAniName = info.GetAni_Idle();
  StrShowAniName = info.GetAni_Show();
  Wear(FamilyOf(info));
  AP->Play(info.GetAniPath(isCard), /*loop=*/true);
}

void FactoryManagerSpine::setItemData(const ItemRow& info) {
  StrIdleAniName = info.Img() + "_01_Idle";
  StrShowAniName = info.Img() + "_01_Show";
  Wear(Family::ZAJ);
  PlayIdleAnimation();
}

bool FactoryManagerSpine::PlayShowAnimation() {
  // Without a show clip the idle starts at once, and no end of a show will follow.
  if (!AP->HasClip(StrShowAniName)) {
    PlayIdleAnimation();
    return false;
  }
  AP->Play(StrShowAniName);
  return true;
}

void FactoryManagerSpine::PlayIdleAnimation() {
  if (AP->HasClip(StrIdleAniName)) AP->Play(StrIdleAniName, /*loop=*/true);
}

void FactoryManagerSpine::OnCompleted(std::string_view clip) {
  if (clip == StrShowAniName) PlayIdleAnimation();
}

}  // namespace cw
