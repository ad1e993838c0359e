/*
 * Supplies toasts, floating labels, flying icons, speed labels and tap bursts to the hub. Each
 * pool is given a maker for when it needs a new object, and the maker wires that object's end
 * signal to its return, so callers need not hand it back. Makers yield null when the template
 * cannot be instantiated, and the methods here pass that on or stop. Tap bursts bypass the pools
 * and are destroyed after their own duration.
 */
#include "mainscreen/hub/hub_effects.h"

#include "core/const_string.h"
#include "engine/anim/particles.h"
#include "engine/base/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/ui_root.h"
#include "mainscreen/hub/notice_toast_message.h"
#include "ui/effects/add_speed_obj.h"
#include "ui/effects/get_point_effect.h"
#include "ui/effects/tween_object_currency.h"

namespace cw {

CW_COMPONENT(HubEffects);

void HubEffects::Bind(Binder& bind) {
  bind.Ref("PanelNotice", PanelNotice);
  bind.Ref("GameUIPanelNotice", GameUIPanelNotice);
  bind.Ref("floorLayer", floorLayer);
}

void HubEffects::ShowToast(std::string_view text, std::string_view topText,
                           std::string_view spriteName) {
  NoticeToastMessage* toast = toasts.Take([this] { return MakeToast(); });
  if (toast == nullptr) return;
  // Advances only when there is a toast to show. The first toast gets 1, and 499 is followed by 0.
  toastDepth = (toastDepth + 1) % maxToastDepth;
  toast->Show(Screen::Current().Size().x, text, toastDepth, topText, spriteName);
}

GetPointEffect* HubEffects::TakeFloatingLabel() {
  return floatingLabels.Take([this] { return MakeFloatingLabel(); });
}

// Each active label is placed for the camera first and then advanced by `dt`.
void HubEffects::MoveFloatingLabels(float dt, const Camera& camera) {
  floatingLabels.ForEachActive([&](GetPointEffect& label) {
    label.UpdatePositions(camera);
    label.UpdateMoving(dt);
  });
}

TweenObjectCurrency* HubEffects::TakeFlyingIcon(bool overPopups) {
  TweenObjectCurrency* icon = flyingIcons.Take([this] { return MakeFlyingIcon(); });
  // Set on every take, because a reused icon may still hang under the panel of its last flight,
  // and a new one starts under `PanelNotice`.
  if (icon != nullptr)
    icon->Owner().SetParent((overPopups ? PanelNotice : GameUIPanelNotice).Get());
  return icon;
}

// The burst lives on the UI's floor layer, so the floor object's position has to be converted. The
// returned object lasts only for the burst's duration and must not be kept beyond it.
Object* HubEffects::ShowTapBurst(const Object& floorObject) {
  auto* burst = Instantiate<Particles>(ConstString::StrFXMachineTouchNoti, floorLayer.Get());
  if (burst == nullptr) return nullptr;
  burst->Owner().SetWorldPosition(UIRoot::FromFloor(floorObject.WorldPosition()));
  burst->Owner().DestroyAfter(burst->Duration());
  return &burst->Owner();
}

// A reused label still has its former parent and was switched off on return, so both are set again
// before it is shown.
Object* HubEffects::ShowSpeedLabel(float seconds, Object& floorObject) {
  Object* label = speedLabels.Take([&] { return MakeSpeedLabel(floorObject); });
  if (label == nullptr) return nullptr;
  label->SetParent(&floorObject);
  label->SetActive(true);
  label->Get<addSpeedObj>()->Show(seconds);
  return label;
}

// Runs from the label's own callback when it ends, and lets a caller end one early.
void HubEffects::ReturnSpeedLabel(Object& label) {
  speedLabels.Return(label);
  label.SetActive(false);
}

NoticeToastMessage* HubEffects::MakeToast() {
  auto* toast = Instantiate<NoticeToastMessage>(NoticeToastMessage::kTemplate, PanelNotice.Get());
  // Connected once, when the toast is made. Connecting on each take would return a reused toast
  // several times over.
  if (toast != nullptr) {
    toast->onEventHideComplete.Connect(this, [this, toast] { toasts.Return(*toast); });
  }
  return toast;
}

GetPointEffect* HubEffects::MakeFloatingLabel() {
  auto* label = Instantiate<GetPointEffect>(GetPointEffect::kTemplate, floorLayer.Get());
  if (label != nullptr) {
    label->OnEventEndEffect.Connect(this, [this, label] { floatingLabels.Return(*label); });
  }
  return label;
}

TweenObjectCurrency* HubEffects::MakeFlyingIcon() {
  auto* icon = Instantiate<TweenObjectCurrency>(TweenObjectCurrency::kTemplate, PanelNotice.Get());
  if (icon != nullptr) {
    icon->onEventEndMove.Connect(this, [this, icon] { flyingIcons.Return(*icon); });
  }
  return icon;
}

// Unlike the other pooled objects, this one hangs under a floor object and not under a layer bound
// here. The callback is therefore wrapped in `WhileAlive`, tied to this component.
Object* HubEffects::MakeSpeedLabel(Object& parent) {
  auto* label = Instantiate<addSpeedObj>(addSpeedObj::kTemplate, &parent);
  if (label == nullptr) return nullptr;
  label->setCallback(WhileAlive(this, [this](Object& ended) { ReturnSpeedLabel(ended); }));
  return &label->Owner();
}

}  // namespace cw
