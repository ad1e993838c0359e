#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace cw {

struct HttpRequest {
  static HttpRequest Get(std::string url, float timeoutSeconds = 10);
  static HttpRequest PostJson(std::string url, std::string json, float timeoutSeconds = 10);

  std::string url;
  bool isPost = false;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  float connectTimeoutSeconds = 10;
  float timeoutSeconds = 10;
};

enum class HttpState { Pending, Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

struct HttpResponse {
  bool IsDone() const { return state != HttpState::Pending; }
  /// No answer came. An answer with a bad status is no network error.
  bool IsNetworkError() const { return IsDone() && state != HttpState::Finished; }
  bool IsSuccess() const { return state == HttpState::Finished && status >= 200 && status < 300; }

  HttpState state = HttpState::Pending;
  int status = 0;
  std::string body;
  std::string error;
};

/// HTTP and HTTPS requests that never block a frame. Certificates are verified.
class HttpClient {
 public:
  using Completion = std::function<void(const HttpResponse&)>;

  HttpClient();
  /// Drops the open requests without completing them.
  ~HttpClient();

  /// The request ends in a later `Poll`, never inside this call: the response is filled in, for a
  /// routine that waits on `IsDone`, and the completion runs.
  std::shared_ptr<const HttpResponse> Send(HttpRequest request, Completion completion = {});
  /// Ends a request as `Aborted`.
  void Abort(const HttpResponse& response);

  void Poll();
  bool IsIdle() const { return transfers.empty(); }
  int SentCount() const { return sentCount; }

 private:
  class Session;
  class Transfer;

  std::unique_ptr<Session> session;
  std::vector<std::unique_ptr<Transfer>> transfers;
  int sentCount = 0;
};

}  // namespace cw
