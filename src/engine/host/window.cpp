#include "engine/host/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/base/screen.h"
#include "engine/host/application.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/render/draw_scene.h"

namespace cw {
namespace {

/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;
constexpr Vec2 kDesignSize = Screen::kDesignSize;
constexpr Vec2 kSmallestSize = kDesignSize / 4;
constexpr int kPausedWaitMilliseconds = 250;
constexpr SDL_Color kLetterboxColor{0x20, 0x14, 0x14, 0xFF};

Vec2 ToVec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

SDL_Rect Centred(Vec2 space, Vec2 size) {
  const int width = std::max(1, static_cast<int>(std::lround(size.x)));
  const int height = std::max(1, static_cast<int>(std::lround(size.y)));
  return {(static_cast<int>(space.x) - width) / 2, (static_cast<int>(space.y) - height) / 2, width,
          height};
}

/// The largest rectangle of the design screen's shape in the middle of `space`.
SDL_Rect Letterbox(Vec2 space) {
  return Centred(space, kDesignSize * std::min(space.x / kDesignSize.x, space.y / kDesignSize.y));
}

/// Where the game is drawn: the whole of `space`, but for bands at the sides of one wider than
/// the design screen.
SDL_Rect GameArea(Vec2 space) {
  return Centred(space, {std::min(space.x, space.y * kDesignSize.x / kDesignSize.y), space.y});
}

SDL_Rect FirstSize(std::optional<Vec2> asked) {
  if (asked) return Centred(*asked, *asked);
  SDL_Rect display{};
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return Letterbox(kDesignSize / 2);
  return Letterbox(ToVec2(display.w, display.h) * kShareOfDisplay);
}

SDL_Rect ToSdlRect(const Rect& pixels) {
  return {static_cast<int>(pixels.min.x), static_cast<int>(pixels.min.y),
          static_cast<int>(pixels.Width()), static_cast<int>(pixels.Height())};
}

/// Whether the game's area lies within the window's pixels.
bool Holds(const SDL_Surface& surface, const SDL_Rect& box) {
  return box.x >= 0 && box.y >= 0 && box.x + box.w <= surface.w && box.y + box.h <= surface.h;
}

/// Four bytes a pixel, the colours where the frame has them: the window ignores the byte that the
/// frame holds its alpha in.
bool IsLaidOutAsFrame(const SDL_Surface& surface) {
  const Uint32 format = surface.format->format;
  return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
}

/// Whether the frame can be composed straight onto the game's area of the window's own pixels:
/// laid out as the frame, rows a whole number of pixels apart, always at hand rather than only
/// while locked, and room for the area.
bool TakesFrame(const SDL_Surface& surface, const SDL_Rect& box) {
  return IsLaidOutAsFrame(surface) && surface.pitch % sizeof(Pixel) == 0 &&
         !SDL_MUSTLOCK(&surface) && surface.pixels != nullptr && Holds(surface, box);
}

Pixel Straight(Pixel pixel) {
  const Pixel alpha = pixel >> 24;
  if (alpha == 0) return 0;
  const auto channel = [&](int shift) {
    return std::min<Pixel>(0xFF, ((pixel >> shift) & 0xFF) * 0xFF / alpha) << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

void HandleKey(const SDL_KeyboardEvent& event) {
  Input& input = Input::Current();
  switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      if (event.repeat == 0) input.PressBack();
      break;
    case SDLK_BACKSPACE:
      input.Type({&Input::kBackspace, 1});
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      input.Type({&Input::kEnter, 1});
      break;
    default:
      break;
  }
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, std::optional<Vec2> size,
                                     std::string& error) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Left to itself SDL would settle for a window that nobody can see.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm", SDL_HINT_DEFAULT);
  // The software renderer only copies our finished frame. Left to itself SDL would hand that copy
  // to a second, accelerated renderer, which on a machine without one means an emulated GPU: twice
  // the processor and some 90 MB more memory, for nothing.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);

  std::unique_ptr<Window> opened(new Window);
  if (SDL_Init(SDL_INIT_VIDEO) == 0) {
    const SDL_Rect first = FirstSize(size);
    opened->window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, first.w,
                         first.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  }
  // With no flags this takes an accelerated renderer if there is one, or else the software one.
  if (opened->window != nullptr) opened->renderer = SDL_CreateRenderer(opened->window, -1, 0);
  if (opened->renderer == nullptr) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  // The software renderer would copy the whole frame onto the window's own pixels, and hand them
  // all on, in every frame. Drawn onto directly, the window takes only the regions that changed.
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(opened->renderer, &info) == 0 &&
      (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
    SDL_DestroyRenderer(opened->renderer);
    opened->renderer = nullptr;
    if (SDL_GetWindowSurface(opened->window) == nullptr) {
      error = std::string("cannot draw in the window: ") + SDL_GetError();
      return nullptr;
    }
  }
  const SDL_Rect smallest = Letterbox(kSmallestSize);
  SDL_SetWindowMinimumSize(opened->window, smallest.w, smallest.h);
  opened->FitScreen();
  return opened;
}

void Window::SetIcon(const Bitmap& picture) {
  // The window system takes its colours without the alpha multiplied in.
  std::vector<Pixel> straight;
  straight.reserve(static_cast<std::size_t>(picture.Width()) * picture.Height());
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) straight.push_back(Straight(picture.Row(y)[x]));
  }
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), picture.Width(), picture.Height(), 32,
                                         picture.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

Window::~Window() {
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  if (window != nullptr) SDL_DestroyWindow(window);
  SDL_Quit();
}

void Window::Run(Application& game) {
  const Clock& clock = Host::Current().clock;
  FramePacer pacer(clock.RealSeconds());
  while (!game.IsQuitRequested()) {
    // First of all, so that a pause or a quit on waking does not swallow the time slept.
    if (pacer.HasSlept(clock.RealSeconds())) {
      game.WakeFromSleep();
      pacer = FramePacer(clock.RealSeconds());
    }
    HandleEvents(game);
    FitScreen();
    if (game.IsPaused()) {
      game.Step();
      SDL_Delay(kPausedWaitMilliseconds);
      pacer = FramePacer(clock.RealSeconds());
      continue;
    }
    const int frames = pacer.TakeDueFrames(clock.RealSeconds());
    for (int i = 0; i < frames && !game.IsQuitRequested(); ++i) game.Step();
    if (frames > 0) Present();
    const double rest = pacer.SecondsToNextFrame(clock.RealSeconds());
    if (rest > 0) SDL_Delay(static_cast<Uint32>(std::ceil(rest * 1000)));
  }
}

void Window::HandleEvents(Application& game) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) {
      Host::Current().RequestQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
      HandleWindowEvent(event.window, game);
    } else if (event.type == SDL_RENDER_DEVICE_RESET) {
      frame = Bitmap(0, 0);
      onSurface = Bitmap(0, 0);
      shown.reset();
    } else if (!game.IsPaused()) {
      HandleInput(event);
    }
  }
}

void Window::HandleWindowEvent(const SDL_WindowEvent& event, Application& game) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      game.SetPaused(true);
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      game.SetPaused(false);
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      isExposed = true;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // SDL makes the window's pixels anew, perhaps where the old ones were.
      shown.reset();
      break;
    case SDL_WINDOWEVENT_LEAVE:
      Input::Current().Hover(std::nullopt);
      break;
    default:
      break;
  }
}

void Window::HandleInput(const SDL_Event& event) {
  Input& input = Input::Current();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) break;
      const Vec2 point = ToScreenPoint(ToVec2(event.button.x, event.button.y));
      if (event.type == SDL_MOUSEBUTTONUP) {
        input.Release(point);
      } else if (Screen::Current().Bounds().Contains(point)) {
        input.Press(point);
      }
      break;
    }
    case SDL_MOUSEMOTION: {
      const Vec2 point = ToScreenPoint(ToVec2(event.motion.x, event.motion.y));
      input.Hover(point);
      if ((event.motion.state & SDL_BUTTON_LMASK) != 0) input.Move(point);
      break;
    }
    case SDL_MOUSEWHEEL:
      input.TurnWheel(event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event.tfinger);
      break;
    case SDL_KEYDOWN:
      HandleKey(event.key);
      break;
    case SDL_TEXTINPUT:
      input.Type(event.text.text);
      break;
    default:
      break;
  }
}

void Window::HandleFinger(const SDL_TouchFingerEvent& event) {
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  Input& input = Input::Current();
  const Vec2 point = ToScreenPoint(Vec2{event.x, event.y} * Size());
  const int finger = Input::kMouseFinger + 1 + static_cast<int>(event.fingerId & 0xFFFFFF);
  input.Hover(std::nullopt);
  if (event.type == SDL_FINGERMOTION) {
    input.Move(point, finger);
  } else if (event.type == SDL_FINGERUP) {
    input.Release(point, finger);
  } else if (Screen::Current().Bounds().Contains(point)) {
    input.Press(point, finger);
  }
}

Vec2 Window::Size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  return ToVec2(width, height);
}

Vec2 Window::ToScreenPoint(Vec2 windowPoint) const {
  const SDL_Rect box = GameArea(Size());
  const Vec2 inBox = windowPoint - ToVec2(box.x, box.y);
  return Vec2{inBox.x / box.w, 1 - inBox.y / box.h} * Screen::Current().Size();
}

Vec2 Window::DrawableSize() const {
  int width = 0;
  int height = 0;
  if (renderer != nullptr) {
    SDL_GetRendererOutputSize(renderer, &width, &height);
  } else {
    SDL_GetWindowSizeInPixels(window, &width, &height);
  }
  return ToVec2(width, height);
}

void Window::FitScreen() {
  const SDL_Rect box = GameArea(DrawableSize());
  Screen::Current().Fit(ToVec2(box.w, box.h));
}

void Window::Present() {
  const SDL_Rect box = GameArea(DrawableSize());
  SDL_Surface* surface = renderer == nullptr ? SDL_GetWindowSurface(window) : nullptr;
  // A new surface, or one that SDL made anew, holds nothing of ours.
  const bool isNewSurface =
      surface != nullptr && shown != ShownSurface{surface, surface->pixels, surface->w, surface->h};
  if (isNewSurface) {
    SDL_FillRect(
        surface, nullptr,
        SDL_MapRGB(surface->format, kLetterboxColor.r, kLetterboxColor.g, kLetterboxColor.b));
  }
  // Composed on the window's own pixels, the frame is neither kept a second time nor copied.
  const bool onWindow = surface != nullptr && TakesFrame(*surface, box);
  if (onWindow) {
    Pixel* const corner =
        reinterpret_cast<Pixel*>(static_cast<Uint8*>(surface->pixels) + box.y * surface->pitch) +
        box.x;
    const bool isSameView = !isNewSurface && onSurface.IsView() &&
                            std::as_const(onSurface).Row(0) == corner &&
                            onSurface.Width() == box.w && onSurface.Height() == box.h;
    if (!isSameView) {
      onSurface = Bitmap::View(corner, box.w, box.h,
                               static_cast<std::ptrdiff_t>(surface->pitch / sizeof(Pixel)));
      history.Forget();
    }
    if (frame.Width() != 0) frame = Bitmap(0, 0);
  } else {
    if (onSurface.IsView()) onSurface = Bitmap(0, 0);
    if (frame.Width() != box.w || frame.Height() != box.h) {
      frame = Bitmap(box.w, box.h);
      if (renderer != nullptr) {
        if (texture != nullptr) SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                    box.w, box.h);
      }
    }
  }
  Canvas canvas(onWindow ? onSurface : frame, history);
  canvas.LimitDrawing(kDrawingSecondsInFrame, kRasterSecondsInFrame);
  DrawScene(canvas);
  const std::vector<Rect> changed = canvas.Finish();
  if (renderer != nullptr) {
    PresentThroughRenderer(box, changed);
  } else if (surface != nullptr) {
    PresentOnSurface(*surface, box, changed, isNewSurface);
  }
}

void Window::PresentThroughRenderer(const SDL_Rect& box, const std::vector<Rect>& changed) {
  const Bitmap& drawn = frame;
  for (const Rect& region : changed) {
    const SDL_Rect rect = ToSdlRect(region);
    SDL_UpdateTexture(texture, &rect, drawn.Row(rect.y) + rect.x,
                      static_cast<int>(drawn.Stride() * sizeof(Pixel)));
  }
  SDL_SetRenderDrawColor(renderer, kLetterboxColor.r, kLetterboxColor.g, kLetterboxColor.b,
                         kLetterboxColor.a);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, &box);
  SDL_RenderPresent(renderer);
}

void Window::PresentOnSurface(SDL_Surface& surface, const SDL_Rect& box,
                              const std::vector<Rect>& changed, bool isNew) {
  const bool onWindow = onSurface.IsView();
  // The surface's pixels stay ours: one that the window system may have lost is only shown
  // whole. A new one is filled in from the frame, unless the frame was composed on it.
  std::vector<SDL_Rect> rects;
  if (isNew && !onWindow) {
    rects.push_back({0, 0, box.w, box.h});
  } else {
    std::ranges::transform(changed, std::back_inserter(rects), ToSdlRect);
  }
  const bool showsWhole = isNew || isExposed;
  if ((rects.empty() && !showsWhole) || !Holds(surface, box)) return;

  if (!onWindow) {
    const bool mustLock = SDL_MUSTLOCK(&surface);
    if (mustLock && SDL_LockSurface(&surface) != 0) return;
    const Bitmap& drawn = frame;
    const int bytesPerPixel = surface.format->BytesPerPixel;
    // A window laid out as the frame takes its rows as they are.
    const Uint32 format = surface.format->format;
    const bool sameLayout = IsLaidOutAsFrame(surface);
    for (const SDL_Rect& rect : rects) {
      auto* to = static_cast<Uint8*>(surface.pixels) + (box.y + rect.y) * surface.pitch +
                 (box.x + rect.x) * bytesPerPixel;
      if (sameLayout) {
        for (int y = rect.y; y < rect.y + rect.h; ++y, to += surface.pitch) {
          std::copy_n(drawn.Row(y) + rect.x, rect.w, reinterpret_cast<Pixel*>(to));
        }
      } else {
        SDL_ConvertPixels(rect.w, rect.h, SDL_PIXELFORMAT_ARGB8888, drawn.Row(rect.y) + rect.x,
                          static_cast<int>(drawn.Stride() * sizeof(Pixel)), format, to,
                          surface.pitch);
      }
    }
    if (mustLock) SDL_UnlockSurface(&surface);
  }
  if (showsWhole) {
    SDL_UpdateWindowSurface(window);
  } else {
    for (SDL_Rect& rect : rects) {
      rect.x += box.x;
      rect.y += box.y;
    }
    SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
  }
  shown = ShownSurface{&surface, surface.pixels, surface.w, surface.h};
  isExposed = false;
}

}  // namespace cw
