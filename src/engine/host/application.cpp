/*
 * Carries a run from boot to quit on top of the one `Host`. A step polls the host, updates input,
 * then the pointer, then the world, and last stores what changed; a paused step ends after the
 * poll. After `Quit` the host is gone, so no method that uses it may follow.
 */
#include "engine/host/application.h"

#include <optional>
#include <string_view>
#include <utility>

#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/input/pointer_router.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/world.h"

namespace cw {
namespace {

constexpr std::string_view kFirstScene = "InitScene";

}  // namespace

Application::Application(std::unique_ptr<Host> openHost, const Action& boot)
    : host(std::move(openHost)), lastFrame(host->clock.UtcNow()) {
  boot();
  World::Current().LoadScene(kFirstScene);
}

Application::~Application() {
  if (host) Quit();
}

void Application::Step() {
  host->Poll(IsPaused());
  if (IsPaused()) return;
  lastFrame = host->clock.UtcNow();
  Input::Current().BeginFrame();
  PointerRouter::Current().Update();
  World::Current().Step(Time::kFixedStep);
  host->EndFrame();
}

void Application::SetPaused(bool paused) {
  if (paused == IsPaused()) return;
  if (paused) Input::Current().CancelTouches();
  World::Current().SetPaused(paused);
  host->EndFrame();
}

bool Application::IsPaused() const { return World::Current().IsPaused(); }

void Application::WakeFromSleep() {
  if (IsPaused()) return;
  // What reads `UtcNow` during the pause sees the last frame's time, not the time after the sleep.
  // The hold must end before the resume, which has to see the present.
  host->clock.Hold(lastFrame);
  SetPaused(true);
  host->clock.Hold(std::nullopt);
  SetPaused(false);
}

bool Application::IsQuitRequested() const { return host->IsQuitRequested(); }

int Application::Quit() {
  World::Current().NotifyQuit();
  host->EndFrame();
  World::Current().Clear();
  const int status = host->ExitStatus();
  host.reset();
  return status;
}

}  // namespace cw
