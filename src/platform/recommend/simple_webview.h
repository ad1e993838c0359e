#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "platform/native/native_bridge.h"

namespace cw {

class Button;
class GViewButton;
class Label;

/// The publisher's panel of recommended games: a column of pictures that open the games' pages,
/// which closes itself after a short countdown. Nothing in the game opens it.
class SimpleWebview : public Component {
 public:
  static constexpr int CurrentVersionCode = 2;
  static constexpr std::string_view kTemplate = "QZWebview/WebviewPanel";
  static constexpr std::string_view kHolderName = "QZWebviewInformation";
  static constexpr int kCountdownSeconds = 5;
  static constexpr float kShowDelay = 0.2f;

  /// The title and close label in the system's language, which the game's own may not be.
  struct Texts {
    std::string title;
    std::string close;
  };
  static Texts TextsOfLocale(std::string_view locale);

  /// Asks the list service for this game's recommendations. `onClose` runs once, when the panel
  /// closes, and at once when the package file hides the panel.
  static void ShowWebviewInformation(std::string_view packageName, std::string_view channelName,
                                     RuntimePlatform platform, Action onClose);
  static void ShowWebviewInformation(const std::string& url, Action onClose);
  /// Opens a web or store address outside the game.
  static void openHPLink(const std::string& url);
  static void TestWebviewInformation();
  static bool IsLandscape();
  static std::string GetRuntimePlatform();

  void ShowWebview(const std::string& pUrl, bool isLandScape);
  void SetOnCloseListener(Action listener) { onCloseEvent = std::move(listener); }
  /// Ignored until the items are there, and after the first close.
  void OnCloseButton_Clicked();

  const std::string& Url() const { return url; }
  const std::vector<Handle<GViewButton>>& ViewButtons() const { return viewButtons; }
  bool IsClickable() const { return isClickable; }

  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;
  void OnListText(const std::string& text);
  void FailToLoad(std::string_view address);
  void CreateDialog();
  Routine ShowRoutine();

  std::string url;
  Handle<Label> TitleText;
  Handle<Label> CloseButtonText;
  Handle<Label> ContentText;
  Handle<Label> CountDownText;
  Handle<Button> CloseButton;
  Handle<Object> WebViewPanel;
  Handle<Object> LoadingIndicator;
  Handle<Object> WebviewCanvas;
  Handle<GViewButton> ItemSample;
  Handle<Object> ItemContents;
  bool isClickable = false;
  bool isClicked = false;
  Action onCloseEvent;
  std::vector<Handle<GViewButton>> viewButtons;
};

}  // namespace cw
