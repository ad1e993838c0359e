#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace cw {

class Bitmap;
class Picture;

/// Whoever holds one keeps the picture alive, whatever the cache unloads.
using PicturePtr = std::shared_ptr<const Picture>;

/// Real time that one drawing may spend rasterising. The first picture is always rasterised, so
/// that every drawing brings the screen closer to its finished look.
struct RasterAllowance {
  double seconds = 0;
  bool isSpent = false;
};

/// The edges of a nine-slice picture that keep their size, in design pixels.
struct Borders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  constexpr bool operator==(const Borders&) const = default;
};

/// An image with a natural size. It costs no pixels until it is drawn, and is then rasterised at
/// the size it has on the display.
class Picture : public std::enable_shared_from_this<Picture> {
 public:
  /// By bare name ("Cake1") or resource path ("Cake/Cake1"). A missing or malformed picture is
  /// reported once and gives null; so does an empty name, silently.
  static PicturePtr Load(std::string_view nameOrPath);
  /// Asks without reporting.
  static bool Exists(std::string_view nameOrPath);
  /// Every picture in a resource folder and beneath it, ordered by path.
  static std::vector<PicturePtr> LoadFolder(std::string_view folder);
  /// Decodes a downloaded PNG or JPEG file; null if the bytes are neither.
  static PicturePtr FromBytes(std::string_view bytes);

  static void Unload(std::string_view nameOrPath);
  /// Forgets every cached picture that nobody holds.
  static void UnloadUnused();

  Picture(std::string name, std::string svg, Vec2 size, Borders borders);
  explicit Picture(Bitmap pixels);
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture();

  /// The bare name.
  const std::string& Name() const { return name; }
  /// The natural size, in design pixels.
  Vec2 Size() const { return size; }
  const Borders& Slice() const { return borders; }
  bool IsSliced() const { return borders != Borders{}; }

 private:
  friend class Canvas;

  /// Pixels at `scale` times the natural size, or as they were downloaded. Once the allowance is
  /// spent, a picture not yet rasterised at that size gives the largest size it has, or null.
  std::shared_ptr<const Bitmap> Raster(float scale, RasterAllowance* allowance = nullptr) const;
  /// The pixels at `scale` if they are made already, else null.
  std::shared_ptr<const Bitmap> Cached(float scale) const;
  /// The largest pixels made of it, or null.
  std::shared_ptr<const Bitmap> Largest() const;

  std::shared_ptr<const Bitmap> Rasterise(int width, int height) const;
  /// Adds the next band of rows to the raster of that size, and gives it once it is whole.
  std::shared_ptr<const Bitmap> RasteriseBand(int width, int height) const;
  /// Caches the raster of that size, or reports why there is none.
  std::shared_ptr<const Bitmap> Keep(int width, int height, std::optional<Bitmap> bitmap) const;

  struct Source;

  std::string name;
  Vec2 size;
  Borders borders;
  std::unique_ptr<Source> source;
};

}  // namespace cw
