#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/handle.h"
#include "engine/render/picture.h"
#include "platform/recommend/web_ad_info.h"

namespace cw {
class Object;
}

/// The client of the publisher's list service. Each request ends in exactly one of its two actions,
/// on a later frame.
namespace cw::TessikAdAdc {

using OnFail = std::function<void(const std::string& error)>;

/// Scheme and host; empty when the build has no list service.
std::string ServiceAddress();
/// "ios" or "android": the service knows no others.
std::string_view PlatformWord();

/// Without a service address nothing is sent, and neither action runs.
void FetchTessikAdcInfo(std::string_view packageName, std::string_view channelName,
                        std::function<void(const WebAdInfo&)> onSuccess, OnFail onFail);

/// Succeeds for a body in braces, without the blanks, semicolons and commas that trail it.
void HTTPReqJson(std::string uri, std::function<void(const std::string&)> onSuccess, OnFail onFail);

/// Hands the picture back with the object it is for, which may be gone by then.
void HTTPFetchTexture(Handle<Object> parent, std::string url,
                      std::function<void(const Handle<Object>&, PicturePtr)> onSuccess,
                      OnFail onFail);

/// The list service needs no advertising id from this game, so there is none to fetch.
inline void FetchIDFA() {}

}  // namespace cw::TessikAdAdc
