/*
 * Runs HTTP requests on curl's multi interface. `Send` starts a `Transfer` and returns the
 * response object that is filled later. A `Poll` lets curl do what it can without waiting, marks
 * the transfers that ended, and delivers them. `Abort` marks a transfer the same way, so its
 * completion also runs in the next `Poll`. The owner has to keep calling `Poll`, or no response
 * arrives.
 */
#include "engine/host/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cmath>

namespace cw {
namespace {

constexpr std::size_t kMaxBodyBytes = 32 << 20;
constexpr long kMaxRedirects = 5;

long Milliseconds(float seconds) { return std::lround(seconds * 1000); }

std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  // A count that differs from the one given makes curl end the transfer with a write error, which
  // `StateOf` reports as `Error`. The limit is 32 MiB for the whole body.
  if (body.size() + size * count > kMaxBodyBytes) return 0;
  body.append(bytes, size * count);
  return size * count;
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url, float timeoutSeconds) {
  return {.url = std::move(url),
          .connectTimeoutSeconds = timeoutSeconds,
          .timeoutSeconds = timeoutSeconds};
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json, float timeoutSeconds) {
  HttpRequest request = Get(std::move(url), timeoutSeconds);
  request.isPost = true;
  request.body = std::move(json);
  request.headers = {{"Content-Type", "application/json"}};
  return request;
}

/// Made by the first request, so that a game with no services never starts the network stack.
class HttpClient::Session {
 public:
  Session() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  CURLM* multi;
};

class HttpClient::Transfer {
 public:
  Transfer(CURLM* multi, HttpRequest request, Completion completion)
      : multi(multi), request(std::move(request)), completion(std::move(completion)) {
    Configure();
    // A transfer that cannot start is marked as finished and waits for the next `Poll`, so its
    // completion does not run inside `Send`.
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The easy handle leaves the multi handle before it is freed. The headers go last, because
    // curl uses the list without copying it.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  static Transfer& Of(CURL* easy) {
    void* transfer = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
    return *static_cast<Transfer*>(transfer);
  }

  bool IsFinished() const { return outcome.IsDone(); }

  void Finish(CURLcode result) {
    // The first result stands: after an `Abort`, a late message from curl changes nothing.
    if (IsFinished()) return;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    outcome.status = static_cast<int>(status);
    outcome.state = StateOf(result);
    if (result != CURLE_OK) outcome.error = curl_easy_strerror(result);
  }

  // Until this call the caller's response keeps its initial state, so a half-received body is not
  // seen there.
  void Deliver() {
    *response = std::move(outcome);
    if (completion) completion(*response);
  }

  const std::shared_ptr<HttpResponse> response = std::make_shared<HttpResponse>();

 private:
  void Configure() {
    for (const auto& [name, value] : request.headers) {
      headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
    }
    // `Of` finds the transfer again by this pointer, so the object must stay at its address. The
    // client's list can grow because it holds pointers.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A URL that starts with `https:` may be redirected to https alone, so that the request does
    // not drop to plain text on the way.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     request.url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise dropping a transfer would wait for its name look-up, and stall the frame.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &outcome.body);
    if (!request.isPost) return;
    // curl does not copy the body, so it has to stay unchanged in `request` while the transfer
    // lives.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
  }

  HttpState StateOf(CURLcode result) const {
    if (result == CURLE_OK) return HttpState::Finished;
    if (result == CURLE_ABORTED_BY_CALLBACK) return HttpState::Aborted;
    if (result != CURLE_OPERATION_TIMEDOUT) return HttpState::Error;
    long sentBytes = 0;
    // curl has one code for both time limits. No bytes sent means that the connection was not made
    // in time. The count spans redirects, so a later hop that cannot connect gives `TimedOut`.
    curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &sentBytes);
    return sentBytes == 0 ? HttpState::ConnectionTimedOut : HttpState::TimedOut;
  }

  CURLM* multi;
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  HttpRequest request;
  Completion completion;
  HttpResponse outcome;
};

// Defaulted here, where `Session` and `Transfer` are complete types, as `unique_ptr` needs to
// destroy them.
HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

std::shared_ptr<const HttpResponse> HttpClient::Send(HttpRequest request, Completion completion) {
  if (!session) session = std::make_unique<Session>();
  ++sentCount;
  transfers.push_back(
      std::make_unique<Transfer>(session->multi, std::move(request), std::move(completion)));
  return transfers.back()->response;
}

void HttpClient::Abort(const HttpResponse& response) {
  for (const auto& transfer : transfers) {
    if (transfer->response.get() == &response) transfer->Finish(CURLE_ABORTED_BY_CALLBACK);
  }
}

void HttpClient::Poll() {
  if (IsIdle()) return;
  int count = 0;
  curl_multi_perform(session->multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(session->multi, &count)) {
    if (message->msg == CURLMSG_DONE)
      Transfer::Of(message->easy_handle).Finish(message->data.result);
  }

  // A completion may send the next request, so the finished ones leave the list first.
  std::vector<std::unique_ptr<Transfer>> finished;
  // Moved-out entries stay behind as null, and the `erase` below removes them.
  for (auto& transfer : transfers) {
    if (transfer->IsFinished()) finished.push_back(std::move(transfer));
  }
  std::erase(transfers, nullptr);
  for (const auto& transfer : finished) transfer->Deliver();
}

}  // namespace cw
