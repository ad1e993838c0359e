/*
 * Drives one tab through its states and swaps its sprites to match. Init has to come first, as it
 * sets the number, the callback and the button's connections. A click selects the tab and then
 * reports the number, while a press, release or drag-off changes the state alone and leaves the
 * sprites as they are.
 */
#include "ui/controls/popup_base_tap_button.h"

#include <utility>

#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "ui/ui_helper.h"

namespace cw {

CW_COMPONENT(PopupBaseTapButton);

void PopupBaseTapButton::Bind(Binder& bind) {
  bind.Ref("tapNameLabel", tapNameLabel);
  bind.Ref("onTapMarkingImage", onTapMarkingImage);
  bind.Ref("offTapMarkingImage", offTapMarkingImage);
  bind.Ref("tapBackgroundImage", tapBackgroundImage);
  bind.Ref("tapButton", tapButton);
  bind.Ref("redDotObject", redDotObject);
  bind.Value("normal-sprite", NormalTapSpriteName);
  bind.Value("active-sprite", ActiveTapSpriteName);
}

void PopupBaseTapButton::Init(int number, std::function<void(int)> onTapChanged,
                              std::string_view nameString, std::string_view imageNameString,
                              std::string_view backgroundNameString) {
  tapNumber = number;
  OnTapChanged = std::move(onTapChanged);
  tapNameLabel->SetKey(nameString);
  onTapMarkingImage->SetPicture(imageNameString);
  // Needs the number set above: tab 0 shows "icon_tap1".
  offTapMarkingImage->SetPicture(OwnMarking());
  if (!backgroundNameString.empty()) tapBackgroundImage->SetPicture(backgroundNameString);
  tapButton->onClick.Connect(this, &PopupBaseTapButton::OnClickTap);
  tapButton->onPress.Connect(this, &PopupBaseTapButton::OnPressedTap);
  tapButton->onRelease.Connect(this, &PopupBaseTapButton::OnReleasedTap);
  tapButton->onDragOut.Connect(this, &PopupBaseTapButton::OnDragOff);
}

void PopupBaseTapButton::SwitchNotice(bool isOn) { redDotObject->SetActive(isOn); }

void PopupBaseTapButton::ActivateTap() {
  // Stops the pop from replaying on a tab that is still Selected. A release sets the state back to
  // Unselected, so a click after it passes this test and pops again.
  if (currentState == TapState::Selected) return;
  currentState = TapState::Selected;
  ShowSelected(true);
  UIHelper::PopupScale(onTapMarkingImage->Owner());
}

void PopupBaseTapButton::DeactivateTap() {
  currentState = TapState::Unselected;
  ShowSelected(false);
}

void PopupBaseTapButton::OnClickTap() {
  // Selected before reporting, so the callback already finds this tab in its new state and can
  // deactivate the others.
  ActivateTap();
  if (OnTapChanged) OnTapChanged(tapNumber);
}

void PopupBaseTapButton::OnPressedTap() {
  // A Selected tab stays so, and one still at None, neither activated nor deactivated yet, does
  // not become Pressed.
  if (currentState == TapState::Unselected) currentState = TapState::Pressed;
}

void PopupBaseTapButton::OnSelectStart() {
  if (currentState == TapState::Unselected) ShowSelected(false);
  // Replaces the picture that Init gave the selected marking with the numbered one.
  onTapMarkingImage->SetPicture(OwnMarking());
}

std::string PopupBaseTapButton::OwnMarking() const {
  return fmt::format("icon_tap{}", tapNumber + 1);
}

void PopupBaseTapButton::ShowSelected(bool selected) {
  tapButton->SetNormalSprite(selected ? ActiveTapSpriteName : NormalTapSpriteName);
  SetActive(onTapMarkingImage, selected);
  SetActive(tapBackgroundImage, selected);
  SetActive(offTapMarkingImage, !selected);
}

}  // namespace cw
