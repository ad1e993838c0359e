#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "drive/drive_error.h"
#include "drive/frame_times.h"
#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "engine/data/json.h"
#include "engine/host/host.h"
#include "engine/host/temp_folder.h"
#include "engine/render/frame_history.h"

namespace cw {

class Application;
class Bitmap;
class Object;
class ScreenView;

/// Plays the real game with no display and a simulated clock, as fast as it will go.
///
/// Input takes the way of a finger's. Points are design pixels from the top left; for names see
/// `IsNamed`. Whatever cannot be done throws a `DriveError` that says what was on screen.
class Driver {
 public:
  static constexpr double kDefaultPatience = 60;

  /// Starts the game. What the options leave open becomes a fresh temporary data folder, noon on
  /// 5 March 2025, and the seed 1. `boot` runs at every start, with the host open.
  Driver(HostOptions hostOptions, Action boot);
  ~Driver();

  /// Carries out one line of a script. Returns its last answer, or null if it gives none.
  Json Run(std::string_view line);
  /// Every answer, as soon as it is known.
  Signal<const Json&> answered;
  /// Each frame drawn while rendering, as it was drawn.
  Signal<const Bitmap&> drawn;

  void Step(std::int64_t count = 1);
  void Wait(double seconds);
  /// Runs until the name is on screen.
  Object& Until(std::string_view name, double seconds = kDefaultPatience);
  /// Runs until the condition holds; false if it still does not after `seconds`.
  bool RunUntil(const std::function<bool()>& condition, double seconds = kDefaultPatience);

  /// Of several objects on screen with that name, the first that is not covered.
  void Tap(std::string_view name);
  void Tap(const Object& object);
  void Tap(Vec2 point);
  void Hold(std::string_view name, double seconds);
  void Hold(Vec2 point, double seconds);
  void Drag(Vec2 from, Vec2 to);
  void Back();
  void Type(std::string_view text);

  /// Minimises, moves the clocks on, and restores.
  void Away(double seconds);
  /// Quits, unless the game has, moves the clocks on, and starts again on the same data folder.
  void Restart(double seconds = 0);
  /// Quits normally, unless the game has, and returns its exit status.
  int Quit();
  bool IsRunning() const { return game != nullptr; }

  /// What is on screen now. While a `ViewCache` lives, one view serves every look within a frame.
  std::shared_ptr<const ScreenView> View() const;
  /// For a player that looks many times between two frames and changes the game only by input.
  class ViewCache {
   public:
    explicit ViewCache(Driver& driver) : driver(driver), was(driver.cachingViews) {
      driver.cachingViews = true;
    }
    ~ViewCache() { driver.cachingViews = was; }
    ViewCache(const ViewCache&) = delete;
    ViewCache& operator=(const ViewCache&) = delete;

   private:
    Driver& driver;
    bool was;
  };

  /// The front-most object of that name on screen, or null.
  Object* Find(std::string_view name) const;
  bool IsOnScreen(std::string_view name) const { return Find(name) != nullptr; }
  bool CanTap(std::string_view name) const;
  /// The texts that show in and beneath the object, one to a line.
  std::string TextOf(std::string_view name) const;

  /// Draws every frame, rather than only for a shot, and as the window would: with no more time
  /// for new pictures in a frame than it gives them.
  void SetRendering(bool value) { rendering = value; }
  /// Draws the screen in full.
  const Bitmap& Draw();
  /// Draws a frame as the window does: only where it may differ from the last frame drawn so, and,
  /// if `rasterSeconds` is given, with the window's time for the frame and no more than that for
  /// new pictures.
  const Bitmap& DrawChanges(std::optional<double> rasterSeconds);
  /// The frame that `DrawChanges` drew last, drawn again whole.
  Bitmap DrawLastWhole() const;
  void Shot(const std::string& file);
  /// The times cover the frames since the last call; the rest counts from the first start.
  Json Stats();
  std::int64_t Frames() const { return frames; }
  /// For the choices of an automatic player, which must not disturb the game's own generator.
  Random& Dice() { return dice; }

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  void Start();
  void StepOnce();
  Bitmap& ScreenBitmap();
  void RequireRunning() const;
  void EndIfGameQuit();
  std::optional<Vec2> FindTapPoint(std::string_view name) const;
  Vec2 RequireTapPoint(std::string_view name) const;

  std::optional<TempFolder> tempFolder;
  HostOptions options;
  Action boot;
  Random dice;
  std::unique_ptr<Application> game;
  int exitStatus = 0;

  std::unique_ptr<Bitmap> screen;
  FrameHistory history;
  bool rendering = false;
  bool cachingViews = false;
  mutable std::shared_ptr<const ScreenView> view;
  mutable std::int64_t viewFrame = -1;

  std::int64_t frames = 0;
  int errorsBefore;
  std::set<std::string> missing;
  FrameTimes updateTimes;
  FrameTimes drawTimes;
  /// The logic and, while rendering, the drawing of each frame.
  FrameTimes frameTimes;
  FrameTimes frameProcessorTimes;
};

}  // namespace cw
