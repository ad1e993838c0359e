/*
 * Shows a panel of recommended games over the scene and reports when it is gone. The static
 * ShowWebviewInformation builds the request address, creates the panel under a holder that
 * outlives scene changes, and calls ShowWebview, which requests the list. OnListText makes a
 * button for each item and starts ShowRoutine, whose countdown ends in a close. A failed request
 * closes through the same OnCloseButton_Clicked, with isClickable and isClicked deciding whether a
 * close counts.
 */
#include "platform/recommend/simple_webview.h"

#include <utility>

#include "core/debug.h"
#include "engine/anim/tweens.h"
#include "engine/base/screen.h"
#include "engine/data/codec.h"
#include "engine/data/format.h"
#include "engine/data/localization.h"
#include "engine/data/text.h"
#include "engine/host/host.h"
#include "engine/scene/binder.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "platform/native/qz_core_utils.h"
#include "platform/recommend/g_view_button.h"
#include "platform/recommend/tessik_ad_adc.h"
#include "platform/recommend/web_ad_info.h"

namespace cw {
namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kPanelStartScale = 0.85f;

}  // namespace

CW_COMPONENT(SimpleWebview);

SimpleWebview::Texts SimpleWebview::TextsOfLocale(std::string_view locale) {
  // Lowered so that the prefixes match whatever case the locale is written in. Locales that are
  // neither Japanese nor Chinese get English, and only Chinese ones reach the test for traditional
  // script.
  const std::string name = ToLower(locale);
  if (name.starts_with("ja")) return {"おすすめ人気ゲーム", "閉じる"};
  if (!name.starts_with("zh")) return {"Recommended\nGames", "Close"};
  if (Localization::LanguageOfLocale(locale) == "tw") return {"遊戲推荐", "關閉"};
  return {"游戏推荐", "关闭"};
}

void SimpleWebview::ShowWebviewInformation(std::string_view packageName,
                                           std::string_view channelName, RuntimePlatform platform,
                                           Action onClose) {
  const std::string service = TessikAdAdc::ServiceAddress();
  if (service.empty()) {
    CW_DEBUG(Log("no list service: the recommendations stay closed"));
    if (onClose) onClose();
    return;
  }
  // Both names are encoded, so that a character such as '&' in one of them cannot start a new
  // parameter.
  const std::string query = Format(
      "/ads/?p={0}&b={1}&f=json&v={2}&c={3}", platform == RuntimePlatform::IOS ? "ios" : "android",
      EncodeUrlComponent(packageName), CurrentVersionCode, EncodeUrlComponent(channelName));
  ShowWebviewInformation(service + query, std::move(onClose));
}

void SimpleWebview::ShowWebviewInformation(const std::string& url, Action onClose) {
  // Each way out of this method before a panel exists has to run onClose itself, since a caller
  // may be waiting for it to go on.
  if (!QZCoreUtils::GetGameConf().ShowTessikAd) {
    if (onClose) onClose();
    return;
  }
  Object& holder = Object::Create(std::string(kHolderName));
  holder.KeepAcrossScenes();
  const bool landscape = IsLandscape();
  const std::string path = std::string(kTemplate).append(landscape ? "_landscape" : "_portrait");
  auto* panel = Instantiate<SimpleWebview>(path, &holder);
  if (panel == nullptr) {
    if (onClose) onClose();
    return;
  }
  // Must come before ShowWebview, which closes the panel at once when the network is unreachable
  // and would then find no action to run.
  panel->onCloseEvent = std::move(onClose);
  panel->ShowWebview(url, landscape);
}

void SimpleWebview::openHPLink(const std::string& url) {
  // The device opens it through the framework; the desktop's bridge hands it to the host.
  CallNative("OpenHpLink", {url});
}

void SimpleWebview::TestWebviewInformation() {
  ShowWebviewInformation(
      TessikAdAdc::ServiceAddress() + "/ads/?p=ios&b=com.android.test&f=json&v=2&c=tessik8",
      nullptr);
}

bool SimpleWebview::IsLandscape() {
  const Vec2 screen = Screen::Current().Size();
  return screen.y < screen.x;
}

std::string SimpleWebview::GetRuntimePlatform() {
  // A desktop counts as ios here.
  return CurrentPlatform() == RuntimePlatform::Android ? "android" : "ios";
}

void SimpleWebview::Bind(Binder& bind) {
  bind.Ref("TitleText", TitleText);
  bind.Ref("CloseButtonText", CloseButtonText);
  bind.Ref("ContentText", ContentText);
  bind.Ref("CountDownText", CountDownText);
  bind.Ref("CloseButton", CloseButton);
  bind.Ref("WebViewPanel", WebViewPanel);
  bind.Ref("LoadingIndicator", LoadingIndicator);
  bind.Ref("WebviewCanvas", WebviewCanvas);
  bind.Ref("ItemSample", ItemSample);
  bind.Ref("ItemContents", ItemContents);
  bind.Click("OnCloseButton_Clicked", &SimpleWebview::OnCloseButton_Clicked);
}

void SimpleWebview::OnCreate() {
  // The panel stays transparent while the list is on its way; CreateDialog fades it in.
  WebviewCanvas->SetAlpha(0);
  const Texts texts = TextsOfLocale(Host::Current().device.Locale());
  TitleText->SetText(texts.title);
  CloseButtonText->SetText(texts.close);
}

void SimpleWebview::ShowWebview(const std::string& pUrl, bool /*isLandScape*/) {
  viewButtons.clear();
  for (Object* child : ItemContents->Children()) child->Destroy();

  if (!Host::Current().device.IsReachable()) {
    CW_DEBUG(LogError("Application NetworkReachability.NotReachable " + pUrl + " skip loading"));
    // OnCloseButton_Clicked ignores calls while isClickable is false, so it has to be raised
    // before closing from code. FailToLoad does the same.
    isClickable = true;
    OnCloseButton_Clicked();
    return;
  }
  // The reply comes on a later frame and both lambdas use `this`, hence the WhileAlive wrappers.
  // The url field is set only once a list text has come, so the failure action passes on its own
  // copy of the address.
  TessikAdAdc::HTTPReqJson(
      pUrl,
      WhileAlive(this,
                 [this, pUrl](const std::string& text) {
                   url = pUrl;
                   OnListText(text);
                 }),
      WhileAlive(this, [this, pUrl](const std::string& /*error*/) { FailToLoad(pUrl); }));
}

void SimpleWebview::OnListText(const std::string& text) {
  const std::optional<WebAdInfo> info = TessikAdMsgParser::ParseJson(text);
  // An empty list counts as a failure: the panel closes without having been seen.
  if (!info || info->Items.empty()) return FailToLoad(url);

  for (const WebAdInfo::AdItem& item : info->Items) {
    auto* button = Instantiate<GViewButton>(ItemSample->Owner(), ItemContents.Get());
    if (button == nullptr) {
      CW_DEBUG(LogError("the item of " + item.Link + " could not be made"));
      return FailToLoad(url);
    }
    button->Owner().SetName("[WebBtn]" + item.Link);
    // Hidden until its picture arrives; GViewButton::HttpFetch switches the object on again. An
    // item whose picture fails therefore leaves the others alone.
    button->Owner().SetActive(false);
    button->HttpFetch(item);
    viewButtons.emplace_back(button);
  }
  // Blocks closing until ShowRoutine has waited out kShowDelay, so a tap meant for the game does
  // not dismiss a panel that is just appearing.
  isClickable = false;
  WebviewCanvas->SetAlpha(0);
  CreateDialog();
  ContentText->SetText("");
  StartRoutine(ShowRoutine());
}

void SimpleWebview::FailToLoad(std::string_view address) {
  CW_DEBUG(LogError("Url is not reachable " + std::string(address) + " skip loading"));
  isClickable = true;
  OnCloseButton_Clicked();
}

void SimpleWebview::CreateDialog() {
  LoadingIndicator->SetActive(false);
  AlphaTween::Begin(*WebviewCanvas, kFadeSeconds, 1);
  WebViewPanel->SetLocalScale(kPanelStartScale);
  // OutBack overshoots full size a little before settling, which gives the panel its pop.
  ScaleTween::Begin(*WebViewPanel, kFadeSeconds, {1, 1}, Ease::OutBack);
}

// Enables the close button and the pictures after 0.2 seconds, then counts down. Showing 5, 4, 3,
// 2, 1 and 0 takes six steps of one second, so an untouched panel closes about 6.2 seconds after
// the routine starts.
Routine SimpleWebview::ShowRoutine() {
  co_await RealSeconds(kShowDelay);
  isClickable = true;
  for (const auto& button : viewButtons) {
    // The handles may outlive their buttons, so each is tested before use.
    if (button) button->IsClickable = true;
  }
  for (int second = kCountdownSeconds; second >= 0; --second) {
    CountDownText->SetText(std::to_string(second));
    co_await RealSeconds(1);
  }
  CountDownText->SetText("0");
  if (isClickable) OnCloseButton_Clicked();
}

void SimpleWebview::OnCloseButton_Clicked() {
  if (!isClickable || isClicked) return;
  // Set before onCloseEvent runs, so a listener that closes the panel again cannot run the event
  // twice. Destroying the owner comes last, because the lines before it still use the panel's
  // fields.
  isClicked = true;
  if (onCloseEvent) onCloseEvent();
  isClickable = false;
  Owner().Destroy();
}

}  // namespace cw
