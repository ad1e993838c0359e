// The operations of `MainUI` that show toasts, floating labels and flying icons.

#include <utility>

#include "core/const_string.h"
#include "core/data_index.h"
#include "engine/data/localization.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "events/station/factory_event_point.h"
#include "floor/factory_mgr.h"
#include "floor/rails/base_rail.h"
#include "mainscreen/hub/hub_effects.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "ui/effects/get_point_effect.h"
#include "ui/effects/tween_object_currency.h"

namespace cw {
namespace {

constexpr Vec2 kAdCoinSize{64, 64};
// In the UI's world units.
constexpr float kSpreadRange = 1;

/// Null without a floor.
const Camera* FloorCamera() {
  // A stage without a camera gives null too, and the callers then show nothing.
  const BaseGameMgr* stage = TycoonFacade::currentStage();
  return stage != nullptr ? stage->MainCamera() : nullptr;
}

/// Where a line's signs appear; null when the floor has no such line.
const Object* SignAnchor(int layer) {
  const FactoryMgr* floor = TycoonFacade::factoryMgr();
  const BaseRail* rail = floor != nullptr ? floor->GetRailForIndex(layer) : nullptr;
  return rail != nullptr ? rail->TransFX() : nullptr;
}

using ShowSign = void (GetPointEffect::*)(Vec2, const Camera&);

// Raises one sign over the anchor and returns its label, so that the caller can add to it. Null
// when the anchor, the camera or a label is lacking.
GetPointEffect* RaiseSign(HubEffects& effects, const Object* anchor, ShowSign show) {
  const Camera* camera = FloorCamera();
  // Checked before a label is taken, so that none is taken and then left without a sign.
  if (anchor == nullptr || camera == nullptr) return nullptr;
  GetPointEffect* label = effects.TakeFloatingLabel();
  // `show` is a pointer to a member, so one helper serves both the level-up and the speed-up sign.
  if (label != nullptr) (label->*show)(anchor->WorldPosition(), *camera);
  return label;
}

// Launches up to `count` icons. One that cannot be had is skipped and the loop goes on: of 5 asked
// for, 2 failures leave 3 in flight. A count of 0 or less launches none.
template <class Launch>
void Spread(HubEffects& effects, int count, bool isUpperUI, Launch launch) {
  for (int i = 0; i < count; ++i) {
    if (TweenObjectCurrency* icon = effects.TakeFlyingIcon(isUpperUI)) launch(*icon);
  }
}

}  // namespace

void MainUI::ShowToastMessage(std::string_view text, std::string_view topText,
                              std::string_view spriteName) {
  effects->ShowToast(text, topText, spriteName);
}

void MainUI::ShowToast(std::string_view textKey) { ShowToastMessage(Localize(textKey)); }

void MainUI::ShowGetPointEffect(std::string_view amount, std::string_view coinImage, Vec2 start,
                                std::string_view colorCode) {
  const Camera* camera = FloorCamera();
  // Without a camera the floor point cannot be placed, so no label is taken.
  if (camera == nullptr) return;
  if (GetPointEffect* label = effects->TakeFloatingLabel()) {
    label->ShowCoinAmount(amount, coinImage, colorCode, start, *camera);
  }
}

void MainUI::ShowLevelup(int layer) {
  RaiseSign(*effects, SignAnchor(layer), &GetPointEffect::ShowLevelup);
}

void MainUI::ShowEventLevelup() {
  const FactoryMgr* floor = TycoonFacade::factoryMgr();
  const FactoryEventPoint* station = floor != nullptr ? floor->GetEventPoint() : nullptr;
  // The event station is not one of the lines, so its own object serves as the anchor instead of a
  // rail's.
  if (station != nullptr) RaiseSign(*effects, &station->Owner(), &GetPointEffect::ShowLevelup);
}

void MainUI::ShowSpeedup(int layer, Action onEnd) {
  GetPointEffect* label = RaiseSign(*effects, SignAnchor(layer), &GetPointEffect::ShowSpeedup);
  // Hooked up only when a sign was raised. Without a floor, such a line or a free label, `onEnd`
  // is dropped and does not run, so callers must not rely on it for work that has to happen.
  if (label != nullptr && onEnd) label->onShowingEnd.Connect(std::move(onEnd));
}

void MainUI::UpdateUI(float dt, const Camera* camera) {
  // Without a camera the labels stay where they are, and this frame's `dt` is not passed on to
  // them.
  if (camera != nullptr) effects->MoveFloatingLabels(dt, *camera);
}

Object* MainUI::showSpeedUpEffect(const Object& floorObject) {
  return effects->ShowTapBurst(floorObject);
}

Object* MainUI::getAddSpeedObject(float seconds, Object& floorObject) {
  return effects->ShowSpeedLabel(seconds, floorObject);
}

void MainUI::ReturnToAddSpeedPool(Object& label) { effects->ReturnSpeedLabel(label); }

void MainUI::ClearAddSpeedObj() { effects->ForgetSpeedLabels(); }

void MainUI::SpreadGoldObjects(int count, float range, bool isUpperUI) {
  // The hub sits on the root of the UI, so its own position serves as the centre.
  SpreadGoldObjects(Owner().WorldPosition(), count, range, isUpperUI);
}

void MainUI::SpreadGoldObjects(Vec2 start, int count, float range, bool isUpperUI) {
  SpreadCurrencyObjects(start, GetUILabelPosition(DataIndex::GoldIdx), ConstString::StrCoinImage,
                        count, range, isUpperUI);
}

void MainUI::SpreadCashObjects(int count, float range, bool isUpperUI) {
  // The icon constants do not follow the currency names: cash flies with StrGoldImage, and gold
  // with StrCoinImage.
  SpreadCurrencyObjects(GetUILabelPosition(DataIndex::CashIdx), ConstString::StrGoldImage, count,
                        range, isUpperUI);
}

// The same item id gives both the target label and the icon, so the two cannot drift apart.
void MainUI::SpreadNutObjects(int count, float range, bool isUpperUI) {
  SpreadCurrencyObjects(GetUILabelPosition(DataIndex::UpgradeCardItem),
                        ConstString::GetIconString(DataIndex::UpgradeCardItem), count, range,
                        isUpperUI);
}

void MainUI::SpreadCurrencyObjects(Vec2 target, std::string_view spriteName, int count, float range,
                                   bool isUpperUI) {
  SpreadCurrencyObjects(Owner().WorldPosition(), target, spriteName, count, range, isUpperUI);
}

void MainUI::SpreadCurrencyObjects(Vec2 start, Vec2 target, std::string_view spriteName, int count,
                                   float range, bool isUpperUI) {
  // The picture is loaded once here and shared by the whole flight, so 10 icons still mean one
  // load call.
  SpreadCurrencyObjects(start, target, Picture::Load(spriteName), count, range, isUpperUI);
}

// The one overload that sets a size. It hands the sprite's name to each icon and does not go
// through the picture overload below.
void MainUI::SpreadCurrencyObjects(Vec2 start, Vec2 target, Vec2 size, std::string_view spriteName,
                                   int count, float range, bool isUpperUI) {
  // Capturing by reference holds because Spread calls the lambda before it returns and does not
  // keep it.
  Spread(*effects, count, isUpperUI, [&](TweenObjectCurrency& icon) {
    icon.ShowSprtieObject(spriteName, size, start, target, range);
  });
}

// The gold, cash and nut flights, and the other overloads without a size, end here.
void MainUI::SpreadCurrencyObjects(Vec2 start, Vec2 target, const PicturePtr& picture, int count,
                                   float range, bool isUpperUI) {
  Spread(*effects, count, isUpperUI,
         [&](TweenObjectCurrency& icon) { icon.ShowTextureObject(picture, start, target, range); });
}

// The caller gives only the start, icon and count; the target is the label of the upgrade-card
// item, and the icons fly over the popups.
void MainUI::FlyToCardLabel(Vec2 from, const std::string& icon, int count) {
  SpreadCurrencyObjects(from, GetUILabelPosition(DataIndex::UpgradeCardItem), icon, count,
                        kSpreadRange, /*isUpperUI=*/true);
}

void MainUI::FlyAdCoin() {
  // The size argument selects the sized overload, and the count of 1 sends a single coin from the
  // centre.
  SpreadCurrencyObjects(Owner().WorldPosition(), GetUILabelPosition(DataIndex::AdCoinIdx),
                        kAdCoinSize, ConstString::StrAdCoinImage, 1, kSpreadRange,
                        /*isUpperUI=*/true);
}

}  // namespace cw
