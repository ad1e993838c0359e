/*
 * Parses the command line, opens the host and then the window, and runs the game until the
 * window's loop returns. A failure on the way ends the program with a message, and the exit status
 * otherwise comes from Quit.
 */
#include <cstdlib>
#include <string>
#include <utility>

#include "app/boot.h"
#include "engine/audio/audio.h"
#include "engine/host/application.h"
#include "engine/host/command_line.h"
#include "engine/host/host.h"
#include "engine/host/window.h"
#include "engine/render/bitmap.h"

namespace {

constexpr char kWindowIcon[] = "Atlas/Main/Icon_Cake";

}  // namespace

int main(int argc, char** argv) {
  cw::HostOptions options{.desktop = true};
  cw::CommandLine commandLine("cakeworks", "An idle cake-factory game.");
  commandLine.AddHostOptions(options);
  std::string windowSize;
  commandLine.Add("--window", "WxH", windowSize, "The window's first size in pixels");
  // A value here means that the program ends now with that status.
  if (const auto status = commandLine.Parse(argc, argv)) return *status;
  const auto firstSize = cw::ParsePixelSize(windowSize);
  // An absent option also gives no size, so only text that could not be read is an error.
  if (!windowSize.empty() && !firstSize) {
    return commandLine.Fail("--window is not a width and a height, such as 540x1170: " +
                            windowSize);
  }

  std::string error;
  auto host = cw::Host::Open(options, error);
  if (!host) return commandLine.Fail(error, EXIT_FAILURE);
  const auto window = cw::Window::Open(host->AppName(), firstSize, error);
  if (!window) return commandLine.Fail(error, EXIT_FAILURE);
  if (const auto svg = host->assets.Read(kWindowIcon, ".svg")) {
    if (const auto icon = cw::Bitmap::FromSvg(*svg)) window->SetIcon(*icon);
  }
  cw::Audio::Current().OpenDevice();

  // The host moves into the game, so `host` is null from here on; its name and assets are read
  // above.
  cw::Application game(std::move(host), cw::BootGame);
  window->Run(game);
  return game.Quit();
}
