/*
 * Turns SVG pictures from the assets into PNGs held in memory, and serves them with a JSON list
 * over HTTP on the loopback interface. The constructor does the work in a fixed order: pictures
 * and routes, then the port, then the listening thread. Request handlers run off the caller's
 * thread and read members that no longer change once listening starts.
 */
#include "drive/picture_server.h"

#include <httplib.h>

#include <filesystem>
#include <thread>

#include "drive/drive_error.h"
#include "engine/data/assets.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/host/temp_folder.h"
#include "engine/render/bitmap.h"

namespace cw {

class PictureServer::Impl {
 public:
  explicit Impl(const std::vector<std::string>& pictures) {
    Json items = Json::Array();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      const std::string path = "/" + std::to_string(i) + ".png";
      pngs.push_back(Rasterise(pictures[i]));
      // The port is not known yet, so the link keeps a {0} mark that is replaced when the list is
      // asked for.
      items.Add(Json::Object({{"Link", "https://" + pictures[i]}, {"Image", "{0}" + path}}));
      // The handler keeps the index rather than a reference, since pngs may move its elements
      // while it grows.
      server.Get(path, [this, i](const httplib::Request&, httplib::Response& response) {
        response.set_content(pngs[i], "image/png");
      });
    }
    list = Json::Object({{"Items", items}}).Dump();
    server.Get("/ads/", [this](const httplib::Request&, httplib::Response& response) {
      std::string body = list;
      for (auto at = body.find("{0}"); at != std::string::npos; at = body.find("{0}")) {
        body.replace(at, 3, address);
      }
      response.set_content(body, "application/json");
    });
    // Binding before the thread starts makes the address final by the time the constructor
    // returns.
    const int port = server.bind_to_any_port("127.0.0.1");
    address = "http://127.0.0.1:" + std::to_string(port);
    // The constructor then waits until the server runs, so a first request finds it listening and
    // the destructor's stop has something to stop.
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  // Stopping makes the listening call return; without that the join would wait forever.
  ~Impl() {
    server.stop();
    thread.join();
  }

  std::string address;

 private:
  std::string Rasterise(const std::string& picture) {
    const auto svg = Assets::Current().ReadText(picture, ".svg");
    const auto bitmap = svg ? Bitmap::FromSvg(*svg) : std::nullopt;
    // This throws before the thread exists, so a missing picture leaves nothing to join.
    if (!bitmap) throw DriveError("no picture " + picture);
    // Each picture overwrites the same file, which is read back at once.
    const std::filesystem::path file = folder.Path() + "/picture.png";
    if (!bitmap->SavePng(file)) throw DriveError("cannot write " + file.string());
    return ReadFile(file).value_or("");
  }

  TempFolder folder;
  httplib::Server server;
  std::thread thread;
  std::string list;
  std::vector<std::string> pngs;
};

PictureServer::PictureServer(const std::vector<std::string>& pictures)
    : impl(std::make_unique<Impl>(pictures)) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
PictureServer::~PictureServer() = default;

std::string PictureServer::Address() const { return impl->address; }

}  // namespace cw
