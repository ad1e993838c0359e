#pragma once

#include <string_view>
#include <utility>

#include "engine/base/screen.h"
#include "support/ui_fixture.h"
#include "ui/popup/back_button_listener.h"
#include "ui/popup/popup_notice.h"
#include "ui/popup/window_host.h"
#include "ui/ui_helper.h"

namespace cw {

/// As much of a main screen as windows need.
class TestScreen : public Component, public WindowHost {
 public:
  bool IsBackKeyLocked() const override { return locked; }
  bool IsBusy() const override { return busy; }
  void CheckNewObject() override { ++newCardChecks; }
  void AskToQuit(Action quit) override {
    UIHelper::AddChild<PopupNotice>(&Owner(), PopupNotice::kTemplate)
        ->showNoticePopup(PopupNotice::E_NOTICE_POPUP::EXIT, std::move(quit));
  }

  bool locked = false;
  bool busy = false;
  int newCardChecks = 0;
};

/// Opens windows under a `TestScreen`, and works them by taps and the back key.
class WindowFixture : public UIFixture {
 protected:
  template <class Window>
  Handle<Window> Create(std::string_view path) {
    return UIHelper::AddChild<Window>(&root, path);
  }

  /// Long enough for a window to open or close.
  static void Settle() { Step(12); }

  void TapOn(std::string_view name) {
    Tap(Named(name).ScreenRect().Center() - Screen::Current().Size() / 2);
  }

  static void PressBack() {
    Input::Current().PressBack();
    Step();
  }

  bool Shows(std::string_view name) {
    const Object* object = root.FindDescendant(name);
    return object != nullptr && object->IsActiveInHierarchy();
  }

  TestScreen& screen = root.Add<TestScreen>();
  back_button_listener& backKey = root.Add<back_button_listener>();
};

}  // namespace cw
