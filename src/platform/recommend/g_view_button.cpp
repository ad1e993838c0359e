/*
 * Turns one entry of the recommendation list into a picture that can be tapped. HttpFetch asks for
 * the image, and its success action switches the object on and passes picture and link to
 * SetWebData, which sizes the view and stores the link. OnClick opens that link only if
 * IsClickable has been set from outside and the scheme is on the list.
 */
#include "platform/recommend/g_view_button.h"

#include <array>

#include "core/debug.h"
#include "engine/data/text.h"
#include "engine/scene/binder.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/widgets/button.h"
#include "engine/widgets/sprite.h"
#include "platform/recommend/simple_webview.h"
#include "platform/recommend/tessik_ad_adc.h"

namespace cw {
namespace {

// Written in lower case because IsOpenableLink compares them with a lowered copy of the address.
constexpr std::array kOpenableSchemes = {"http://",      "https://", "market://",
                                         "itms-apps://", "itms://",  "weixin://"};

}  // namespace

CW_COMPONENT(GViewButton);

void GViewButton::Bind(Binder& bind) {
  bind.Ref("webTexture", webTexture);
  if (auto* button = Owner().Get<Button>()) button->onClick.Connect(this, &GViewButton::OnClick);
}

bool GViewButton::IsOpenableLink(std::string_view url) {
  const std::string lower = ToLower(url);
  for (const char* scheme : kOpenableSchemes) {
    if (lower.starts_with(scheme)) return true;
  }
  return false;
}

void GViewButton::HttpFetch(const WebAdInfo::AdItem& item) {
  // The picture arrives on a later frame, so the lambda keeps a copy of the link and goes through
  // the owner's handle instead of `this`.
  TessikAdAdc::HTTPFetchTexture(
      &Owner(), item.Image,
      [link = item.Link](const Handle<Object>& owner, const PicturePtr& picture) {
        if (!owner) return;
        owner->SetActive(true);
        if (auto* button = owner->Get<GViewButton>()) button->SetWebData(picture, link);
      },
      [](const std::string& error) {
        CW_DEBUG(LogWarningFormat("recommended picture: {0}", error));
      });
}

void GViewButton::SetWebData(const PicturePtr& tex, std::string clickUrl) {
  // A picture without width has no height to scale to either: the item stays as it is.
  if (!tex || tex->Size().x < 1) return;
  const Vec2 size = tex->Size();
  // Multiplies before the integer division, so the ratio survives: 1200 x 500 gives 500 * 800 /
  // 1200 = 333.
  const int height = static_cast<int>(size.y) * BaseWidth / static_cast<int>(size.x);
  const Vec2 shown{static_cast<float>(BaseWidth), static_cast<float>(height)};
  Owner().SetSize(shown);
  webTexture->Owner().SetSize(shown);
  webTexture->SetPicture(tex);
  pUrl = std::move(clickUrl);
}

void GViewButton::OnClick() {
  if (Time::Now() - lastTime < invertTime) return;
  // Set before the checks below, so a tap that opens nothing still starts the half-second wait.
  lastTime = Time::Now();
  if (pUrl.empty() || !IsClickable) {
    CW_DEBUG(LogFormat("Open http Url OnPointerClick, args:pUrl->{0}, IsClickable->{1}", pUrl,
                       IsClickable));
    return;
  }
  if (IsOpenableLink(pUrl)) SimpleWebview::openHPLink(pUrl);
}

}  // namespace cw
