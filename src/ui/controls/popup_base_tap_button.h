#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "ui/controls/ui_button_extended.h"

namespace cw {

class Label;
class Sprite;

/// One tab of a tabbed window. It reports its number; the window deactivates the others.
class PopupBaseTapButton : public Component {
 public:
  enum class TapState { None = -1, Unselected, Pressed, Selected };

  static constexpr std::string_view kTemplate = "Prefabs/UI/Component/TabButton";

  /// `nameString` is a text key. An empty `backgroundNameString` keeps the template's.
  void Init(int number, std::function<void(int)> onTapChanged, std::string_view nameString,
            std::string_view imageNameString, std::string_view backgroundNameString = {});
  /// Shows or hides the red dot.
  void SwitchNotice(bool isOn);
  void ActivateTap();
  void DeactivateTap();

  /// Selects the tab and reports it, also when it was selected already.
  void OnClickTap();
  void OnFocusTap() { OnClickTap(); }
  void OnPressedTap();
  void OnReleasedTap() { OnDragOff(); }
  /// Leaves a selected tab looking selected, but ready to be selected again by the click.
  void OnDragOff() { currentState = TapState::Unselected; }
  void OnSelectStart();

  UIButtonExtended& TapButton() const { return *tapButton; }
  TapState State() const { return currentState; }

  void Bind(Binder& bind) override;

 private:
  std::string OwnMarking() const;
  void ShowSelected(bool selected);

  Handle<Label> tapNameLabel;
  Handle<Sprite> onTapMarkingImage;
  Handle<Sprite> offTapMarkingImage;
  Handle<Sprite> tapBackgroundImage;
  Handle<UIButtonExtended> tapButton;
  Handle<Object> redDotObject;
  std::string NormalTapSpriteName = "Btn_Upgrade_3";
  std::string ActiveTapSpriteName = "Btn_Upgrade_4";

  int tapNumber = 0;
  std::function<void(int)> OnTapChanged;
  TapState currentState = TapState::None;
};

}  // namespace cw
