#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/bitmap.h"
#include "engine/render/frame_history.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_TouchFingerEvent;
struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace cw {

class Application;

/// The game on the desktop: a resizable window that the game fills, but for bands at the sides of
/// one wider than the design screen.
class Window {
 public:
  /// What a frame's drawing may take, within the 33 ms it has, and at most of that for pictures new
  /// to the screen: they are made with what its composing leaves.
  static constexpr double kDrawingSecondsInFrame = 0.022;
  static constexpr double kRasterSecondsInFrame = 0.008;

  /// Of `size` pixels, or else of the design screen's shape and most of the display. Gives nothing,
  /// and a one-line `error`, when there is no display.
  static std::unique_ptr<Window> Open(const std::string& title, std::optional<Vec2> size,
                                      std::string& error);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// The picture of the window in the task bar and the window switcher.
  void SetIcon(const Bitmap& picture);
  /// Plays until the game quits, the window is closed, or SIGINT or SIGTERM arrives.
  void Run(Application& game);

 private:
  Window() = default;

  void HandleEvents(Application& game);
  void HandleWindowEvent(const SDL_WindowEvent& event, Application& game);
  void HandleInput(const SDL_Event& event);
  void HandleFinger(const SDL_TouchFingerEvent& event);
  Vec2 Size() const;
  Vec2 DrawableSize() const;
  /// Tells the game the size it has to fill; a change re-fits it at once.
  void FitScreen();
  Vec2 ToScreenPoint(Vec2 windowPoint) const;
  void Present();
  /// Through an accelerated renderer: the changed regions into its texture, and all of it shown.
  void PresentThroughRenderer(const SDL_Rect& box, const std::vector<Rect>& changed);
  /// Onto the window's own pixels, where only the changed regions are handed on, and copied from
  /// `frame` unless the frame was composed on them; the whole window when they are `isNew`.
  void PresentOnSurface(SDL_Surface& surface, const SDL_Rect& box, const std::vector<Rect>& changed,
                        bool isNew);

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  Bitmap frame{0, 0};
  /// The game's area of the window's own pixels, while the frame is composed on them.
  Bitmap onSurface{0, 0};
  FrameHistory history;
  /// The window's own pixels, as last shown; without a renderer.
  struct ShownSurface {
    bool operator==(const ShownSurface&) const = default;

    SDL_Surface* surface = nullptr;
    void* pixels = nullptr;
    int width = 0;
    int height = 0;
  };
  std::optional<ShownSurface> shown;
  /// The window system may have lost what it showed.
  bool isExposed = false;
};

}  // namespace cw
