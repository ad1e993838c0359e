/*
 * Saves a picture as a JPEG file and hands its path to the native share call. ShareScreenShot is
 * ShareTexture without a texture, and both run SaveAndShare as a routine spread over several
 * frames. Share can also be called directly for a file that already exists.
 */
#include "platform/share/druvans_native_share.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "core/debug.h"
#include "engine/base/screen.h"
#include "engine/host/host.h"
#include "engine/render/bitmap.h"
#include "engine/render/canvas.h"
#include "engine/render/draw_scene.h"
#include "platform/native/qz_core_utils.h"

namespace cw {
namespace {

namespace fs = std::filesystem;

constexpr float kSettleSeconds = 0.2f;

// Draws the scene again into a bitmap of the screen's size, rounded to whole pixels.
Bitmap CaptureScreen() {
  const Vec2 size = Screen::Current().Size();
  Bitmap screen(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
  Canvas canvas(screen);
  DrawScene(canvas);
  return screen;
}

fs::path PreparePictureFile() {
  const fs::path folder = fs::path(Host::Current().FilesDirectory()) / "datas";
  // A folder that cannot be made is not reported here; SaveJpeg then fails and the routine stops.
  // The file name is fixed, so each share replaces the picture of the one before.
  std::error_code ignored;
  if (fs::create_directories(folder, ignored)) CW_DEBUG(Log("create temp screenshot directory"));
  return folder / "screencapture.jpg";
}

// Takes its arguments by value because they have to survive the waits; the shared pointer keeps
// the texture alive as well.
Routine SaveAndShare(std::string title, std::string desc, std::string url,
                     std::shared_ptr<const Bitmap> texture) {
  const fs::path file = PreparePictureFile();
  co_await EndOfFrame();
  const bool saved = texture ? texture->SaveJpeg(file) : CaptureScreen().SaveJpeg(file);
  if (!saved) co_return;
  co_await EndOfFrame();
  // Leaves the written file a moment before its path goes to the share call.
  co_await RealSeconds(kSettleSeconds);
  DruvansNativeShare::Share(title, desc, url, file);
}

}  // namespace

void DruvansNativeShare::ShareTexture(std::string title, std::string desc, std::string url,
                                      std::shared_ptr<const Bitmap> texture) {
  StartRoutine(SaveAndShare(std::move(title), std::move(desc), std::move(url), std::move(texture)));
}

void DruvansNativeShare::ShareScreenShot(std::string title, std::string desc, std::string url) {
  ShareTexture(std::move(title), std::move(desc), std::move(url), nullptr);
}

void DruvansNativeShare::Share(const std::string& title, const std::string& desc,
                               const std::string& url, const std::string& imagePath) {
  QZCoreUtils::SocialShare(title, desc, url, imagePath);
}

}  // namespace cw
