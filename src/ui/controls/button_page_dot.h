#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace cw {

/// One dot of a page indicator. Its owner switches the other dots off.
class ButtonPageDot : public Component {
 public:
  void Init(std::function<void(ButtonPageDot&)> callback) { onUpdateDots = std::move(callback); }
  void DisableButton() { SetSelected(false); }
  /// Does nothing on a dot that is selected already.
  void OnButtonSelected();
  bool IsSelected() const { return selected; }

  void Bind(Binder& bind) override;

 private:
  void SetSelected(bool value);

  Handle<Object> selectedContent;
  Handle<Object> unselectedContent;
  std::function<void(ButtonPageDot&)> onUpdateDots;
  bool selected = false;
};

}  // namespace cw
