#pragma once

#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/host/host.h"

namespace cw {

/// A real HTTP server on this machine that gives every request the same reply, unless a reply is
/// given for its path.
class LoopbackServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    std::chrono::milliseconds delay{0};
  };
  struct Request {
    std::string method;
    /// The path with its query.
    std::string target;
    std::string contentType;
    std::string body;
  };

  LoopbackServer() {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
      const Reply given = Record(request);
      std::this_thread::sleep_for(given.delay);
      response.status = given.status;
      response.body = given.body;
    };
    server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~LoopbackServer() {
    server.stop();
    thread.join();
  }

  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }

  void ReplyWith(Reply value) {
    const std::scoped_lock lock(mutex);
    reply = std::move(value);
  }
  /// For the requests of this path, whatever their query.
  void ReplyTo(const std::string& path, Reply value) {
    const std::scoped_lock lock(mutex);
    byPath.insert_or_assign(path, std::move(value));
  }
  std::vector<Request> Requests() {
    const std::scoped_lock lock(mutex);
    return requests;
  }

 private:
  Reply Record(const httplib::Request& request) {
    const std::scoped_lock lock(mutex);
    requests.push_back(
        {request.method, request.target, request.get_header_value("Content-Type"), request.body});
    const auto found = byPath.find(request.path);
    return found != byPath.end() ? found->second : reply;
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::mutex mutex;
  Reply reply;
  std::map<std::string, Reply> byPath;
  std::vector<Request> requests;
};

/// Polls until every request of the host has ended.
inline void FinishRequests() {
  while (!Host::Current().http.IsIdle()) {
    Host::Current().http.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace cw
