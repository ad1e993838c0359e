/*
 * Runs the game one simulated frame at a time and turns commands into finger, key and clock
 * events. Input methods hand an event to `Input` and then step, because the game only sees it when
 * a frame runs. Every counted frame goes through `StepOnce`, which lets the network answer, moves
 * the clock, steps the game and draws if asked. Once the game quits, commands that need it throw
 * `GameQuit`. `Quit` leaves the clock in `options`, and `Restart` starts from there.
 */
#include "drive/driver.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>
#include <utility>

#include "drive/commands.h"
#include "drive/screen_view.h"
#include "engine/base/log.h"
#include "engine/base/screen.h"
#include "engine/host/application.h"
#include "engine/host/window.h"
#include "engine/input/input.h"
#include "engine/render/bitmap.h"
#include "engine/render/canvas.h"
#include "engine/render/draw_scene.h"
#include "engine/scene/collider.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/world.h"

namespace cw {
namespace {

constexpr std::uint64_t kDefaultSeed = 1;
constexpr int kDragFrames = 10;

// Rounds to the nearest frame, so a time under half a step is no frame at all.
std::int64_t FramesIn(double seconds) { return std::llround(seconds / Time::kFixedStep); }

/// While a request is open a frame may take its real time, so that a quick server always answers
/// within the same frame and a slow one times out when it would for a player.
void AwaitNetwork(HttpClient& http) {
  // Real milliseconds, at most 33 naps of one each. The wait ends as soon as no request is open,
  // so frames without traffic cost nothing.
  constexpr int kMillisecondsInFrame = 33;
  for (int waited = 0; waited < kMillisecondsInFrame && !http.IsIdle(); ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    http.Poll();
  }
}

// The second figure in statm is the resident pages; if the file cannot be read the result is 0.
// Rounded to a tenth: 25,700 pages of 4096 bytes are 100.39 MB, given as 100.4.
double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  double allPages = 0;
  double residentPages = 0;
  statm >> allPages >> residentPages;
  return std::round(residentPages * static_cast<double>(getpagesize()) / (1 << 20) * 10) / 10;
}

Json TakePercentiles(FrameTimes& times) {
  const FrameTimes taken = std::exchange(times, {});
  return Json::Object({{"p50", taken.Percentile(50)},
                       {"p99", taken.Percentile(99)},
                       {"max", taken.Percentile(100)}});
}

}  // namespace

// The dice get the complement of the seed, so that an automatic player does not draw the same
// series as a generator seeded with the seed itself. `options` is declared before `dice`, so it is
// already filled when its seed is read here.
Driver::Driver(HostOptions hostOptions, Action boot)
    : options(std::move(hostOptions)),
      boot(std::move(boot)),
      dice(~options.seed.value_or(kDefaultSeed)),
      errorsBefore(LoggedErrorCount()) {
  // `tempFolder` is declared before `game` and so destroyed after it: the folder outlasts the game
  // that writes to it.
  if (options.dataFolder.empty()) options.dataFolder = tempFolder.emplace().Path();
  // Clock and seed are filled in for good, since `Restart` reads both without checking that they
  // are there.
  if (!options.clock) options.clock = DateTime(2025, 3, 5, 12);
  if (!options.seed) options.seed = kDefaultSeed;
  Start();
}

// Defined here because the header only declares `Application` and `Bitmap`, and their owners need
// the whole types to destroy them.
Driver::~Driver() = default;

void Driver::Start() {
  std::string error;
  auto host = Host::Open(options, error);
  if (!host) throw DriveError(error);
  view.reset();
  game = std::make_unique<Application>(std::move(host), boot);
}

// `ScreenError` and `GameQuit` are caught ahead of their base `DriveError` and pass unchanged.
// Only a plain `DriveError` goes through `Fail`, which adds what is on screen; otherwise a
// `ScreenError` would carry that twice.
Json Driver::Run(std::string_view line) {
  Json last;
  try {
    RunCommand(*this, line, [&](Json answer) {
      answered.Emit(answer);
      last = std::move(answer);
    });
  } catch (const ScreenError&) {
    throw;
  } catch (const GameQuit&) {
    throw;
  } catch (const DriveError& error) {
    Fail(error.what());
  }
  return last;
}

void Driver::StepOnce() {
  RequireRunning();
  Host& host = Host::Current();
  AwaitNetwork(host.http);
  host.clock.Advance(Time::kFixedStep);
  // Processor time and real time are taken over the same work. Listeners of `drawn` run after
  // both, so what they do with the picture does not count as frame time.
  frameProcessorTimes.MeasureProcessor([this] {
    frameTimes.Measure([this] {
      updateTimes.Measure([this] { game->Step(); });
      if (rendering) DrawChanges(Window::kRasterSecondsInFrame);
    });
  });
  ++frames;
  if (rendering) drawn.Emit(*screen);
  // Checked last, so the frame in which the game asks to quit is still counted and shown.
  EndIfGameQuit();
}

void Driver::Step(std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i) StepOnce();
}

void Driver::Wait(double seconds) { Step(FramesIn(seconds)); }

// The condition is tested before the first frame and again after the last: with 3 frames to go it
// is tested up to 4 times, and with 0 seconds once, without running any.
bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
  for (std::int64_t left = FramesIn(seconds); !condition(); --left) {
    if (left <= 0) return false;
    StepOnce();
  }
  return true;
}

Object& Driver::Until(std::string_view name, double seconds) {
  if (!RunUntil([&] { return IsOnScreen(name); }, seconds)) {
    Fail(fmt::format("{} did not appear in {} s", name, seconds));
  }
  return *Find(name);
}

std::shared_ptr<const ScreenView> Driver::View() const {
  if (!cachingViews) return std::make_shared<const ScreenView>();
  // The cache is keyed by the frame count. Callers share ownership, so a view they are walking
  // through survives being replaced here.
  if (!view || viewFrame != frames) {
    view = std::make_shared<const ScreenView>();
    viewFrame = frames;
  }
  return view;
}

std::optional<Vec2> Driver::FindTapPoint(std::string_view name) const {
  RequireRunning();
  const auto screen = View();
  for (const Object* object : screen->FindAll(name)) {
    // The view counts up from the bottom and the driver's points down from the top; `Hold` flips
    // the point back for `Input`.
    if (const auto point = screen->TapPoint(*object)) return FlipY(*point);
  }
  return std::nullopt;
}

Vec2 Driver::RequireTapPoint(std::string_view name) const {
  if (const auto point = FindTapPoint(name)) return *point;
  const Object* object = Find(name);
  if (object == nullptr) Fail(fmt::format("{} is not on screen", name));
  const Collider* cover = ScreenView::HitAt(View()->BoundsOf(*object).Center());
  Fail(
      fmt::format("{} is covered{}", name, cover != nullptr ? " by " + cover->Owner().Path() : ""));
}

void Driver::Tap(std::string_view name) { Tap(RequireTapPoint(name)); }

void Driver::Tap(const Object& object) {
  const auto screen = View();
  const auto point = screen->Shows(object) ? screen->TapPoint(object) : std::nullopt;
  if (!point) Fail(fmt::format("{} is covered, or not on screen", object.Path()));
  Tap(FlipY(*point));
}

void Driver::Tap(Vec2 point) { Hold(point, 0); }

void Driver::Hold(std::string_view name, double seconds) { Hold(RequireTapPoint(name), seconds); }

void Driver::Hold(Vec2 point, double seconds) {
  RequireRunning();
  Input::Current().Press(FlipY(point));
  // A tap holds for 0 s, yet one frame must run between press and release, or the game would get
  // both at once. With the frame after the release a tap takes 2 frames.
  Step(std::max<std::int64_t>(1, FramesIn(seconds)));
  Input::Current().Release(FlipY(point));
  Step();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  RequireRunning();
  Input::Current().Press(FlipY(from));
  Step();
  // Ten equal moves, the last exactly on `to`: a drag of 500 pixels goes 50 a frame and stands at
  // 150 after the third. The cast keeps the division from being one of whole numbers, which would
  // give 0 until the last move.
  for (int i = 1; i <= kDragFrames; ++i) {
    Input::Current().Move(FlipY(Lerp(from, to, static_cast<float>(i) / kDragFrames)));
    Step();
  }
  Input::Current().Release(FlipY(to));
  Step();
}

void Driver::Back() {
  RequireRunning();
  Input::Current().PressBack();
  Step();
}

void Driver::Type(std::string_view text) {
  RequireRunning();
  Input::Current().Type(text);
  Step();
}

void Driver::Away(double seconds) {
  RequireRunning();
  game->SetPaused(true);
  EndIfGameQuit();
  Host::Current().clock.Advance(seconds);
  // Stepped directly, not through `StepOnce`, so this paused frame is not counted, timed or drawn
  // and adds nothing to the time away.
  game->Step();
  game->SetPaused(false);
  Step();
}

void Driver::Restart(double seconds) {
  Quit();
  options.clock = options.clock->AddSeconds(seconds);
  // A new seed for each start, 1 and then 2, so the next run does not draw the same chances as the
  // one before.
  ++*options.seed;
  Start();
}

int Driver::Quit() {
  // A second call changes nothing and gives the same status again. This also leaves the clock as
  // the game's end set it, for a later `Restart`.
  if (!game) return exitStatus;
  const Host& host = Host::Current();
  // The clock and the missing names belong to the host, which the game owns, so they are saved
  // before the game goes.
  options.clock = host.clock.UtcNow();
  missing.insert(host.assets.Missing().begin(), host.assets.Missing().end());
  // Quitting does not change the frame count, so a view kept here could pass for a current one
  // while pointing at objects that are gone.
  view.reset();
  exitStatus = std::exchange(game, nullptr)->Quit();
  return exitStatus;
}

void Driver::RequireRunning() const {
  if (!game) throw GameQuit(exitStatus);
}

void Driver::EndIfGameQuit() {
  if (game->IsQuitRequested()) throw GameQuit(Quit());
}

Object* Driver::Find(std::string_view name) const {
  RequireRunning();
  const auto found = View()->FindAll(name);
  return found.empty() ? nullptr : found.back();
}

bool Driver::CanTap(std::string_view name) const { return FindTapPoint(name).has_value(); }

std::string Driver::TextOf(std::string_view name) const {
  const Object* object = Find(name);
  if (object == nullptr) Fail(fmt::format("{} is not on screen", name));
  return fmt::format("{}", fmt::join(View()->TextsOf(*object), "\n"));
}

Bitmap& Driver::ScreenBitmap() {
  RequireRunning();
  const Vec2 size = Screen::Current().Size();
  const int width = static_cast<int>(std::lround(size.x));
  const int height = static_cast<int>(std::lround(size.y));
  // Kept from frame to frame while the size stays the same, since `DrawChanges` redraws only parts
  // of it.
  if (!screen || screen->Width() != width || screen->Height() != height) {
    screen = std::make_unique<Bitmap>(width, height);
  }
  return *screen;
}

const Bitmap& Driver::Draw() {
  Bitmap& target = ScreenBitmap();
  drawTimes.Measure([&target] {
    Canvas canvas(target);
    DrawScene(canvas);
  });
  return target;
}

const Bitmap& Driver::DrawChanges(std::optional<double> rasterSeconds) {
  Bitmap& target = ScreenBitmap();
  drawTimes.Measure([this, &target, rasterSeconds] {
    Canvas canvas(target, history);
    if (rasterSeconds) canvas.LimitDrawing(Window::kDrawingSecondsInFrame, *rasterSeconds);
    DrawScene(canvas);
    canvas.Finish();
  });
  return target;
}

// Needs an earlier `DrawChanges`, which creates `screen` and fills `history`.
Bitmap Driver::DrawLastWhole() const {
  Bitmap whole(screen->Width(), screen->Height());
  history.DrawWhole(whole);
  return whole;
}

void Driver::Shot(const std::string& file) {
  if (!Draw().SavePng(file)) throw DriveError("cannot write " + file);
}

Json Driver::Stats() {
  RequireRunning();
  // Names from earlier runs are already in the set, so a resource missing in two runs counts once.
  const auto& missingNow = Assets::Current().Missing();
  missing.insert(missingNow.begin(), missingNow.end());
  return Json::Object({{"frames", frames},
                       {"errors", LoggedErrorCount() - errorsBefore},
                       {"missing_resources", missing.size()},
                       {"objects", World::Current().ObjectCount()},
                       {"commits", Host::Current().preferences.Commits()},
                       {"rss_mb", ResidentMegabytes()},
                       {"update_ms", TakePercentiles(updateTimes)},
                       {"draw_ms", TakePercentiles(drawTimes)},
                       {"frame_ms", TakePercentiles(frameTimes)},
                       {"frame_cpu_ms", TakePercentiles(frameProcessorTimes)}});
}

void Driver::Fail(std::string_view problem) const {
  // With no game there is no screen to describe, as when a restart could not open its host.
  if (!game) throw DriveError(std::string(problem));
  throw ScreenError(fmt::format("{}; on screen: {}", problem, ScreenView().Summary()));
}

}  // namespace cw
