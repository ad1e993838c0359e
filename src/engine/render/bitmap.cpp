/*
 * Pictures are decoded from memory, written to files and measured here, all as 32-bit pixels with
 * alpha on top and colours premultiplied by it. The decoders end in `Adopt`, which converts
 * whatever SDL_image made, and both savers go through `Save`. A bitmap holds its own pixels or
 * views someone else's, and `Row` hides which. The ink measures and the version are worked out
 * when first asked for and then kept.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <span>

#include "engine/base/log.h"

namespace cw {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the caller's bytes in place, so they must outlive it. Empty input gives a null
// stream.
Stream Open(std::string_view bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

Pixel Premultiplied(Pixel straight) {
  const Pixel alpha = straight >> 24;
  if (alpha == 255) return straight;
  const auto scaled = [&](int shift) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100. Alpha 0
    // gives 0 whatever the colour, which lets the ink search test for nonzero pixels.
    return ((straight >> shift & 0xFF) * alpha + 127) / 255 << shift;
  };
  return alpha << 24 | scaled(16) | scaled(8) | scaled(0);
}

// Takes ownership of `loaded`; null, from a failed decode, gives nothing.
std::optional<Bitmap> Adopt(SDL_Surface* loaded) {
  const Surface original(loaded, SDL_FreeSurface);
  if (!original) return std::nullopt;
  const Surface converted(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0),
                          SDL_FreeSurface);
  if (!converted || converted->w == 0 || converted->h == 0) return std::nullopt;

  Bitmap bitmap(converted->w, converted->h);
  const auto* row = static_cast<const Pixel*>(converted->pixels);
  // The pitch is in bytes and may exceed the width, so rows are stepped by it and not by the
  // width.
  for (int y = 0; y < bitmap.Height(); ++y, row += converted->pitch / sizeof(Pixel)) {
    std::transform(row, row + bitmap.Width(), bitmap.Row(y), Premultiplied);
  }
  return bitmap;
}

bool Save(const Bitmap& bitmap, const std::filesystem::path& file,
          int (*encode)(SDL_Surface*, const char*)) {
  // The surface borrows the bitmap's pixels, and the cast only satisfies SDL's signature. Its
  // format has no alpha, so a translucent pixel is written with its premultiplied colour, as if it
  // lay on black.
  const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(
                         const_cast<Pixel*>(bitmap.Row(0)), bitmap.Width(), bitmap.Height(), 32,
                         static_cast<int>(bitmap.Stride() * sizeof(Pixel)), SDL_PIXELFORMAT_RGB888),
                     SDL_FreeSurface);
  if (view && encode(view.get(), file.c_str()) == 0) return true;
  LogError("cannot write {}: {}", file.string(), SDL_GetError());
  return false;
}

}  // namespace

Pixel ToPixel(Color color) {
  // Not-a-number gives 0.
  const auto byte = [](float value) {
    return static_cast<Pixel>(RoundedHalfAway(Clamp01(value) * 255));
  };
  return Premultiplied(byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 |
                       byte(color.b));
}

// Rows lie `stride` apart, not `width`, and one extra row follows the last. Neither the spare
// pixels nor that row belong to the picture.
Bitmap::Bitmap(int width, int height)
    : width(width), height(height), stride(width + kSparePixels), pixels(stride * (height + 1)) {}

Bitmap::Bitmap(Pixel* viewed, int width, int height, std::ptrdiff_t stride)
    : width(width), height(height), stride(stride), viewed(viewed) {}

// `stride` counts pixels, not bytes. The memory stays the caller's and must last as long as the
// view is used.
Bitmap Bitmap::View(Pixel* pixels, int width, int height, std::ptrdiff_t stride) {
  return {pixels, width, height, stride};
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view svg) {
  const Stream stream = Open(svg);
  return Adopt(stream ? IMG_LoadSVG_RW(stream.get()) : nullptr);
}

std::optional<Bitmap> Bitmap::FromPngOrJpeg(std::string_view bytes) {
  const Stream stream = Open(bytes);
  if (!stream) return std::nullopt;
  // The tests put the stream back where it was, so the next test and the decoder start from the
  // first byte.
  if (IMG_isPNG(stream.get()) != 0) return Adopt(IMG_LoadPNG_RW(stream.get()));
  if (IMG_isJPG(stream.get()) != 0) return Adopt(IMG_LoadJPG_RW(stream.get()));
  return std::nullopt;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  return Save(*this, file, IMG_SavePNG);
}

bool Bitmap::SaveJpeg(const std::filesystem::path& file) const {
  constexpr int kQuality = 75;
  // It captures nothing, which lets it convert to the plain function pointer that `Save` takes.
  return Save(*this, file, [](SDL_Surface* view, const char* name) {
    return IMG_SaveJPG(view, name, kQuality);
  });
}

void Bitmap::Fill(Pixel pixel) {
  Touch();
  if (IsView()) {
    // Only the picture's own columns are written, since what lies between a view's rows is not
    // part of it. An owned buffer is filled whole, spare pixels included.
    for (int y = 0; y < height; ++y) std::fill_n(Row(y), width, pixel);
  } else {
    std::ranges::fill(pixels, pixel);
  }
}

const Rect& Bitmap::Ink() const {
  if (ink) return *ink;
  int left = width;
  int right = 0;
  int top = height;
  int bottom = 0;
  const std::vector<RowInk>& rows = InkByRow();
  for (int y = 0; y < height; ++y) {
    if (rows[y].begin == rows[y].end) continue;
    left = std::min(left, rows[y].begin);
    right = std::max(right, rows[y].end);
    top = std::min(top, y);
    bottom = y + 1;
  }
  // The far edges are exclusive: a single pixel at column 3, row 5 gives {3, 5} and {4, 6}.
  // Without ink `top` is still `height` and `bottom` 0, hence the empty rectangle.
  ink = top < bottom ? Rect{{static_cast<float>(left), static_cast<float>(top)},
                            {static_cast<float>(right), static_cast<float>(bottom)}}
                     : Rect{};
  return *ink;
}

const std::vector<Bitmap::RowInk>& Bitmap::InkByRow() const {
  if (static_cast<int>(inkByRow.size()) == height) return inkByRow;
  inkByRow.resize(height);
  for (int y = 0; y < height; ++y) {
    const std::span row(Row(y), width);
    const auto first = std::ranges::find_if(row, [](Pixel pixel) { return pixel != 0; });
    if (first == row.end()) {
      inkByRow[y] = {};
      continue;
    }
    const auto last =
        std::find_if(row.rbegin(), row.rend(), [](Pixel pixel) { return pixel != 0; });
    RowInk& ink = inkByRow[y];
    // The distance from the reverse iterator to `rend` is one past the last inked column.
    ink = {static_cast<int>(first - row.begin()), static_cast<int>(row.rend() - last)};
    for (int x = ink.begin; x < ink.end;) {
      if (row[x] >> 24 != 0xFF) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < ink.end && row[x] >> 24 == 0xFF) ++x;
      // Keeps the longest opaque run, the first among equals. Alphas 0, 128, 255, 255, 90, 255, 0
      // give ink 1 to 6 and opaque 2 to 4.
      if (x - start > ink.opaqueEnd - ink.opaqueBegin) ink = {ink.begin, ink.end, start, x};
    }
  }
  return inkByRow;
}

bool Bitmap::operator==(const Bitmap& other) const {
  if (width != other.width || height != other.height) return false;
  // Compared row by row, so a view can equal a bitmap of another stride.
  for (int y = 0; y < height; ++y) {
    if (!std::equal(Row(y), Row(y) + width, other.Row(y))) return false;
  }
  return true;
}

std::uint64_t Bitmap::Version() const {
  static std::atomic<std::uint64_t> last = 0;
  // All bitmaps draw from one counter, so 0 is never given; being atomic, it hands two threads
  // different numbers.
  if (!version) version = ++last;
  return *version;
}

}  // namespace cw
