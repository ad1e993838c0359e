/*
 * Fetches the recommendation list and its pictures over HTTP and turns the replies into checked
 * values. HTTPReqJson and HTTPFetchTexture both go through Get, which separates failed requests
 * from bodies; each then tests the body before calling onSuccess. FetchTessikAdcInfo adds parsing
 * on top of HTTPReqJson. Bad content and failed transport reach the caller through the same
 * onFail.
 */
#include "platform/recommend/tessik_ad_adc.h"

#include <utility>

#include "core/debug.h"
#include "engine/data/codec.h"
#include "engine/host/host.h"
#include "engine/scene/object.h"
#include "platform/native/native_bridge.h"

namespace cw::TessikAdAdc {
namespace {

// The list gets much less time than a picture: SimpleWebview stays transparent until the list is
// there, while pictures drop one by one into a panel that is already open.
constexpr float kJsonTimeoutSeconds = 2;
constexpr float kImageTimeoutSeconds = 10;
constexpr char kNotJson[] = "not a valid json";

std::string DescribeFailure(const HttpResponse& response) {
  switch (response.state) {
    // Get comes here only when IsSuccess was false, so a finished request in this place is one
    // whose status was not accepted.
    case HttpState::Finished:
      return Format("Request Finished with status {0}", response.status);
    case HttpState::Aborted:
      return "Request Aborted!";
    case HttpState::ConnectionTimedOut:
      return "Connection Timed Out!";
    case HttpState::TimedOut:
      return "Processing the request Timed Out!";
    default:
      return "Request Finished with Error! " +
             (response.error.empty() ? std::string("No Exception") : response.error);
  }
}

void Fail(const OnFail& onFail, const std::string& error) {
  // Callers may pass an empty action; calling an empty std::function would throw.
  if (onFail) onFail(error);
}

void Get(std::string url, float timeoutSeconds, std::function<void(const std::string&)> onBody,
         OnFail onFail) {
  auto completion = [onBody = std::move(onBody),
                     onFail = std::move(onFail)](const HttpResponse& response) {
    if (response.IsSuccess()) return onBody(response.body);
    const std::string error = DescribeFailure(response);
    // An aborted request is logged as a warning and other failures as errors; onFail runs for
    // both.
    if (response.state == HttpState::Aborted) {
      CW_DEBUG(LogWarning(error));
    } else {
      CW_DEBUG(LogError(error));
    }
    Fail(onFail, error);
  };
  Host::Current().http.Send(HttpRequest::Get(std::move(url), timeoutSeconds),
                            std::move(completion));
}

}  // namespace

std::string ServiceAddress() { return Host::Current().settings.GetString("list_service_url"); }

std::string_view PlatformWord() {
  return CurrentPlatform() == RuntimePlatform::IOS ? "ios" : "android";
}

void FetchTessikAdcInfo(std::string_view packageName, std::string_view channelName,
                        std::function<void(const WebAdInfo&)> onSuccess, OnFail onFail) {
  if (ServiceAddress().empty()) return;
  const std::string query =
      Format("/ads/?p={0}&b={1}&f=json&c={2}", PlatformWord(), EncodeUrlComponent(packageName),
             EncodeUrlComponent(channelName));
  // Copies onFail, because two places need it: this lambda for a body that does not parse, and
  // HTTPReqJson below for a failed request. The move in the last line is fine only because the
  // copy was made first.
  const auto onText = [onSuccess = std::move(onSuccess), onFail](const std::string& text) {
    const auto info = TessikAdMsgParser::ParseJson(text);
    if (!info) return Fail(onFail, kNotJson);
    onSuccess(*info);
  };
  HTTPReqJson(ServiceAddress() + query, onText, std::move(onFail));
}

void HTTPReqJson(std::string uri, std::function<void(const std::string&)> onSuccess,
                 OnFail onFail) {
  const auto onBody = [onSuccess = std::move(onSuccess), onFail](const std::string& body) {
    // Cuts after the last character that is not in the set. For `{"Items":[]};` that is index 11,
    // so 12 characters stay and the semicolon goes. If there is no such character, npos + 1 wraps
    // to 0 and the empty text fails the brace test.
    const std::string text = body.substr(0, body.find_last_not_of("\r\n ;,") + 1);
    if (!text.starts_with('{') || !text.ends_with('}')) return Fail(onFail, kNotJson);
    onSuccess(text);
  };
  Get(std::move(uri), kJsonTimeoutSeconds, onBody, std::move(onFail));
}

void HTTPFetchTexture(Handle<Object> parent, std::string url,
                      std::function<void(const Handle<Object>&, PicturePtr)> onSuccess,
                      OnFail onFail) {
  const auto onBody = [parent, onSuccess = std::move(onSuccess), onFail](const std::string& body) {
    PicturePtr picture = Picture::FromBytes(body);
    // Rejects undecodable bytes and pictures without width, so onSuccess always gets a picture
    // that can be scaled by its width. The parent handle is passed on untested; the receiver has
    // to check it.
    if (!picture || picture->Size().x <= 0) return Fail(onFail, "not a valid image");
    onSuccess(parent, std::move(picture));
  };
  Get(std::move(url), kImageTimeoutSeconds, onBody, std::move(onFail));
}

}  // namespace cw::TessikAdAdc
