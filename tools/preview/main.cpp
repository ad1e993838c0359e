// Draws templates to a PNG with no game booted: the quick way to look at a layout or a rig.

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/screen.h"
#include "engine/data/assets.h"
#include "engine/data/files.h"
#include "engine/data/localization.h"
#include "engine/data/text.h"
#include "engine/host/command_line.h"
#include "engine/host/host.h"
#include "engine/host/temp_folder.h"
#include "engine/render/bitmap.h"
#include "engine/render/canvas.h"
#include "engine/render/draw_scene.h"
#include "engine/scene/camera.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/ui_root.h"
#include "engine/scene/world.h"

namespace cw {
namespace {

// Also sets the lower bound: Run accepts zooms from 1 / 4 = 0.25 up to 4, and spells both out in
// its error text, which has to change with this number.
constexpr float kLargestZoom = 4;

// Numbers and the colour stay text here, so the defaults go through the same parsing in Run as
// typed values.
struct Request {
  std::vector<std::string> templates;
  std::vector<std::string> floorTemplates;
  std::string out;
  std::string seconds = "1";
  std::string zoom = "1";
  std::string background = "6B4A45";
  std::string language = "en";
};

// Binds each option to a field of the request, which must therefore outlive the call to Parse.
void AddOptions(CommandLine& commandLine, Request& request) {
  commandLine.Add("TEMPLATE", "", request.templates,
                  "Resource paths or .xml files, built under a UI root");
  commandLine.Add("--floor", "TEMPLATE", request.floorTemplates, "A template built on the floor");
  commandLine.Add("--out", "FILE", request.out, "The PNG to write");
  commandLine.Add("--seconds", "S", request.seconds, "How long to run first (1)");
  commandLine.Add("--zoom", "FACTOR", request.zoom, "Display pixels to a design pixel (1)");
  commandLine.Add("--background", "RRGGBB", request.background, "The colour behind everything");
  commandLine.Add("--language", "NAME", request.language, "en, zh or tw");
}

/// A file from anywhere is shown as if it were among the assets.
void Build(const std::string& source, Object* parent) {
  if (!source.ends_with(".xml")) {
    Instantiate(source, parent);
  } else if (const auto text = ReadFile(source)) {
    // The overlay is stored with the .xml ending, while Instantiate is given the same path without
    // it.
    const std::string path = "Preview/" + std::string(Assets::BareName(source));
    Assets::Current().Overlay(path + ".xml", *text);
    Instantiate(path, parent);
  } else {
    // Not fatal: the other templates are still built and drawn, and the logged error turns the
    // exit status into a failure.
    LogError("cannot read {}", source);
  }
}

// The language is set before any template is built. Time then advances in whole fixed steps, so
// the last one may run slightly past the requested seconds.
void Shoot(const Request& request, float seconds, float zoom, Color background) {
  Localization::Current().SetLanguage(request.language);
  Object::Create("Camera").Add<Camera>().SetBackgroundColor(background);
  // With no parent, these stand in the world itself and not under the UI root.
  for (const std::string& source : request.floorTemplates) Build(source, nullptr);
  Object& ui = UIRoot::Create();
  for (const std::string& source : request.templates) Build(source, &ui);
  while (Time::RealNow() < seconds) World::Current().Step(Time::kFixedStep);

  const Vec2 screen = Screen::kDesignSize;
  // The cast drops fractions: a side of 1001 at zoom 0.5 gives 500 pixels.
  Bitmap frame(static_cast<int>(screen.x * zoom), static_cast<int>(screen.y * zoom));
  Canvas canvas(frame);
  DrawScene(canvas);
  frame.SavePng(request.out);
  // Empties the world while the host, owned by Run, is still open.
  World::Current().Clear();
}

int Run(int argc, char** argv) {
  // Declared before the host so that it is destroyed after it.
  const TempFolder dataFolder;
  // The fixed date and seed keep runs repeatable.
  HostOptions options{.dataFolder = dataFolder.Path(), .clock = DateTime(2025, 3, 5), .seed = 1};
  Request request;
  CommandLine commandLine("preview", "Draws templates to a PNG, with no game booted.");
  AddOptions(commandLine, request);
  commandLine.Add("--assets", "DIR", options.assetFolder, "The asset folder");
  // A status here means the run ends now; without one it carries on.
  if (const auto status = commandLine.Parse(argc, argv)) return *status;

  const auto seconds = ParseNumber<float>(request.seconds);
  const auto zoom = ParseNumber<float>(request.zoom);
  const auto background = Color::Parse(request.background);
  if (request.out.empty()) return commandLine.Fail("--out is required");
  if (!seconds) return commandLine.Fail("--seconds takes a number");
  // Negating the range test also rejects NaN, for which both comparisons are false.
  if (!zoom || !(*zoom >= 1 / kLargestZoom && *zoom <= kLargestZoom)) {
    return commandLine.Fail("--zoom takes a number from 0.25 to 4");
  }
  if (!background) return commandLine.Fail("--background takes RRGGBB");

  std::string error;
  const auto host = Host::Open(options, error);
  if (!host) return commandLine.Fail(error, EXIT_FAILURE);
  Shoot(request, *seconds, *zoom, *background);
  // A PNG may have been written even when this reports failure.
  return LoggedErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace cw

int main(int argc, char** argv) { return cw::Run(argc, argv); }
