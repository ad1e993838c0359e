#pragma once

#include <string>
#include <string_view>

#include "engine/base/handle.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "platform/recommend/web_ad_info.h"

namespace cw {

class Sprite;

/// One recommended game of the panel: its picture, which opens its link when tapped.
class GViewButton : public Component {
 public:
  /// The width at which every picture is shown, whatever its own.
  static constexpr int BaseWidth = 800;
  /// Taps closer together than this count once.
  static constexpr float invertTime = 0.5f;

  /// Fetches the item's picture; the button shows once it has one, and never if the fetch fails.
  void HttpFetch(const WebAdInfo::AdItem& item);
  void SetWebData(const PicturePtr& tex, std::string clickUrl);
  void OnClick();
  /// Only the schemes of the web, the stores and the chat app open.
  static bool IsOpenableLink(std::string_view url);

  const std::string& Link() const { return pUrl; }
  bool IsClickable = false;

  void Bind(Binder& bind) override;

 private:
  Handle<Sprite> webTexture;
  std::string pUrl;
  double lastTime = -invertTime;
};

}  // namespace cw
