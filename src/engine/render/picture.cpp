/*
 * Finds SVG pictures in the assets, parses each file into a size, borders and stretchable text,
 * and makes pixels from that text at the size a drawing asks for. Parsed pictures are held for the
 * run by file, with a second map from requested names. A draw request goes through `Raster`, which
 * looks in the shared `RasterCache` first and otherwise rasterises whole, or in bands while an
 * allowance lasts. Finished SVG rasters go into the cache through `Keep`, under the picture's id
 * and pixel size. Pictures decoded from PNG or JPEG bytes carry their own pixels and bypass both
 * the library and the cache.
 */
#include "engine/render/picture.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <utility>

#include "engine/base/per_run.h"
#include "engine/data/assets.h"
#include "engine/data/text.h"
#include "engine/render/bitmap.h"
#include "engine/render/raster_cache.h"
#include "engine/render/svg_bands.h"

namespace cw {
namespace {

constexpr std::string_view kExtension = ".svg";
constexpr float kLongestRasterSide = 4096;
/// About the pixels that the rasteriser fills in a few milliseconds.
constexpr int kBandPixels = 1 << 16;

struct Library {
  /// Null for a malformed file, which is then not read again.
  std::map<std::string, PicturePtr, std::less<>> byFile;
  /// Spares a look through the assets for a name that was asked for before.
  std::map<std::string, std::weak_ptr<const Picture>, std::less<>> byRequest;
};

// A missing or non-numeric attribute reads as 0, so the one range check turns it away too.
std::optional<float> ReadLength(pugi::xml_attribute attribute) {
  const float length = attribute.as_float();
  return length > 0 && length <= kLongestRasterSide ? std::optional(length) : std::nullopt;
}

// An absent attribute gives zero borders, which means not sliced; nullopt is kept for a malformed
// one.
std::optional<Borders> ReadBorders(pugi::xml_attribute attribute, Vec2 size) {
  Borders borders;
  if (!attribute) return borders;
  std::istringstream in(attribute.value());
  in >> borders.left >> borders.top >> borders.right >> borders.bottom;
  // Opposite borders may meet but not overlap: in a width of 100, 60 and 40 fit, 60 and 41 do not.
  if (!in || std::min({borders.left, borders.top, borders.right, borders.bottom}) < 0 ||
      borders.left + borders.right > size.x || borders.top + borders.bottom > size.y) {
    return std::nullopt;
  }
  return borders;
}

/// A gradient that is laid out on its shape's box may give shares as "0.5" or as "50%", but the
/// rasteriser would take the first for pixels.
void SpellSharesAsPercentages(pugi::xml_node element) {
  for (const pugi::xml_node child : element.children()) SpellSharesAsPercentages(child);
  if (!std::string_view(element.name()).ends_with("Gradient")) return;
  // These values are real coordinates, not shares, so they must stay as written.
  if (std::string_view(element.attribute("gradientUnits").value()) == "userSpaceOnUse") return;
  for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
    pugi::xml_attribute attribute = element.attribute(name);
    // "0.25" is written back as "25%"; text that gives no number is left alone.
    if (const auto share = ParseNumber<float>(attribute.value())) {
      attribute = fmt::format("{}%", *share * 100).c_str();
    }
  }
}

/// The document without a size of its own: it fills whatever size is written into it.
std::string Stretchable(pugi::xml_node root, Vec2 size) {
  // The natural size must become the viewBox before width and height go, or the drawing would lose
  // its coordinate system.
  if (!root.attribute("viewBox")) {
    root.append_attribute("viewBox") = fmt::format("0 0 {} {}", size.x, size.y).c_str();
  }
  for (const char* name : {"width", "height", "preserveAspectRatio"}) root.remove_attribute(name);
  // Lets the two axes scale apart, since `KeyAt` rounds each side up on its own.
  root.append_attribute("preserveAspectRatio") = "none";
  std::ostringstream out;
  root.print(out, "", pugi::format_raw);
  return std::move(out).str();
}

PicturePtr Parse(const std::string& file) {
  const auto malformed = [&](std::string_view problem) {
    Assets::Current().ReportMalformed(file, problem);
    return nullptr;
  };
  const auto text = Assets::Current().ReadText(file);
  if (!text) return malformed("cannot be read");
  pugi::xml_document document;
  if (const auto result = document.load_buffer(text->data(), text->size()); !result) {
    const auto before = std::string_view(*text).substr(0, result.offset);
    return malformed(
        fmt::format("line {}: {}", std::ranges::count(before, '\n') + 1, result.description()));
  }
  // With another root this node is null, its attributes read as 0, and the size check below
  // reports it.
  const pugi::xml_node root = document.child("svg");
  const auto width = ReadLength(root.attribute("width"));
  const auto height = ReadLength(root.attribute("height"));
  if (!width || !height) return malformed("the root must be <svg>, with a width and a height");
  const Vec2 size{*width, *height};
  const auto borders = ReadBorders(root.attribute("data-slice"), size);
  if (!borders) return malformed("data-slice must be four borders that fit the picture");
  SpellSharesAsPercentages(root);
  return std::make_shared<Picture>(std::string(Assets::BareName(file)), Stretchable(root, size),
                                   size, *borders);
}

// The entry is made before parsing, so a failed file leaves a null behind that later calls return
// without parsing again.
PicturePtr LoadFile(const std::string& file) {
  const auto [entry, isNew] = PerRun<Library>().byFile.try_emplace(file);
  if (isNew) entry->second = Parse(file);
  return entry->second;
}

/// Rounds up, so that tiles laid side by side leave no gap.
int RasterLength(float length) { return std::max(1, static_cast<int>(std::ceil(length - 0.01f))); }

RasterCache::Key KeyAt(int pictureId, Vec2 size, float scale) {
  scale = std::min(scale, kLongestRasterSide / std::max(size.x, size.y));
  return {pictureId, RasterLength(size.x * scale), RasterLength(size.y * scale)};
}

// The machine's own time, whatever the game's clocks say: this is about what the work costs.
using Watch = std::chrono::steady_clock;

void Charge(RasterAllowance& allowance, Watch::time_point start) {
  allowance.seconds -= std::chrono::duration<double>(Watch::now() - start).count();
  allowance.isSpent = allowance.seconds <= 0;
}

}  // namespace

// Holds either `svg` or `pixels`. The const methods of `Picture` can change `pending` because it
// lies behind a pointer.
struct Picture::Source {
  /// A raster being made a band of rows at a time.
  struct Pending {
    Bitmap bitmap;
    SvgBands bands;
    int rows = 0;
  };

  int id = RasterCache::Current().NewPictureId();
  std::string svg;
  std::shared_ptr<const Bitmap> pixels;
  std::optional<Pending> pending;
};

PicturePtr Picture::Load(std::string_view nameOrPath) {
  if (nameOrPath.empty()) return nullptr;
  auto& byRequest = PerRun<Library>().byRequest;
  // The entries are weak so that they do not count as holders in `UnloadUnused`. One that has
  // expired, or came from a malformed file, falls through to the lookup.
  if (const auto known = byRequest.find(nameOrPath); known != byRequest.end()) {
    if (PicturePtr picture = known->second.lock()) return picture;
  }
  const auto file = Assets::Current().FindByName(nameOrPath, kExtension);
  if (!file) {
    Assets::Current().ReportMissing("picture", nameOrPath);
    return nullptr;
  }
  PicturePtr picture = LoadFile(*file);
  byRequest[std::string(nameOrPath)] = picture;
  return picture;
}

bool Picture::Exists(std::string_view nameOrPath) {
  return Assets::Current().FindByName(nameOrPath, kExtension).has_value();
}

std::vector<PicturePtr> Picture::LoadFolder(std::string_view folder) {
  std::vector<PicturePtr> pictures;
  for (const std::string& file : Assets::Current().List(folder, kExtension)) {
    if (PicturePtr picture = LoadFile(file)) pictures.push_back(std::move(picture));
  }
  return pictures;
}

PicturePtr Picture::FromBytes(std::string_view bytes) {
  auto pixels = Bitmap::FromPngOrJpeg(bytes);
  return pixels ? std::make_shared<Picture>(std::move(*pixels)) : nullptr;
}

void Picture::Unload(std::string_view nameOrPath) {
  auto& byFile = PerRun<Library>().byFile;
  const auto entry = byFile.find(Assets::Current().FindByName(nameOrPath, kExtension).value_or(""));
  if (entry == byFile.end()) return;
  // Must precede the erase, which may destroy the picture whose id is needed. A malformed file's
  // entry is null and has no rasters; erasing it lets the file be read again.
  if (entry->second) RasterCache::Current().Forget(entry->second->source->id);
  byFile.erase(entry);
}

void Picture::UnloadUnused() {
  std::erase_if(PerRun<Library>().byFile, [](const auto& entry) {
    // A count of 1 is the map's own. Null entries count 0, so they stay and are never dereferenced
    // below.
    const bool unused = entry.second.use_count() == 1;
    if (unused) RasterCache::Current().Forget(entry.second->source->id);
    return unused;
  });
}

Picture::Picture(std::string name, std::string svg, Vec2 size, Borders borders)
    : name(std::move(name)), size(size), borders(borders), source(std::make_unique<Source>()) {
  source->svg = std::move(svg);
}

Picture::Picture(Bitmap pixels) : size(pixels.Size()), source(std::make_unique<Source>()) {
  source->pixels = std::make_shared<const Bitmap>(std::move(pixels));
}

// Defined here because `unique_ptr` needs `Source` complete to delete it.
Picture::~Picture() = default;

std::shared_ptr<const Bitmap> Picture::Raster(float scale, RasterAllowance* allowance) const {
  if (source->pixels) return source->pixels;
  const RasterCache::Key key = KeyAt(source->id, size, scale);
  RasterCache& cache = RasterCache::Current();
  if (auto cached = cache.Find(key)) return cached;
  // The caller wants the exact size now, so a half-made raster is dropped, whatever its size.
  if (allowance == nullptr) {
    source->pending.reset();
    return Rasterise(key.width, key.height);
  }

  // Tests the flag rather than the seconds, so a fresh allowance of 0 seconds still buys one band.
  // Time can overrun by one band at most; unfinished rows wait in `pending` for the next call.
  while (!allowance->isSpent) {
    const auto start = Watch::now();
    auto finished = RasteriseBand(key.width, key.height);
    Charge(*allowance, start);
    if (finished) return finished;
  }
  return cache.FindLargest(source->id);
}

std::shared_ptr<const Bitmap> Picture::Cached(float scale) const {
  if (source->pixels) return source->pixels;
  return RasterCache::Current().Find(KeyAt(source->id, size, scale));
}

std::shared_ptr<const Bitmap> Picture::Largest() const {
  return source->pixels ? source->pixels : RasterCache::Current().FindLargest(source->id);
}

std::shared_ptr<const Bitmap> Picture::Rasterise(int width, int height) const {
  return Keep(width, height, Bitmap::FromSvg(SvgBands::Sized(source->svg, width, height)));
}

std::shared_ptr<const Bitmap> Picture::RasteriseBand(int width, int height) const {
  auto& pending = source->pending;
  // At a width of 1024 a band has 64 rows, so a height of 150 takes bands of 64, 64 and 22. A
  // picture no taller than one band is made whole.
  const int rowsInBand = std::max(1, kBandPixels / width);
  if (rowsInBand >= height) {
    pending.reset();
    return Rasterise(width, height);
  }
  // Only one unfinished raster is kept, so asking for another size discards the rows done so far.
  if (!pending || pending->bitmap.Width() != width || pending->bitmap.Height() != height) {
    pending.emplace(Source::Pending{Bitmap(width, height), SvgBands(source->svg, width, height)});
  }
  const int first = pending->rows;
  const int rows = std::min(height - first, rowsInBand);
  const auto text = pending->bands.Band(first, rows);
  if (!text) {
    pending.reset();
    return Rasterise(width, height);
  }
  const auto band = Bitmap::FromSvg(*text);
  if (!band || band->Width() != width || band->Height() != rows) {
    pending.reset();
    // Null would tell `Raster` to go on with the next band, so a failure must end in a bitmap.
    return Keep(width, height, std::nullopt);
  }
  for (int y = 0; y < rows; ++y) std::copy_n(band->Row(y), width, pending->bitmap.Row(first + y));
  pending->rows += rows;
  if (pending->rows < height) return nullptr;
  Bitmap finished = std::move(pending->bitmap);
  pending.reset();
  return Keep(width, height, std::move(finished));
}

// A failure is cached as a single pixel under the size asked for, so while the cache holds it,
// `Raster` finds it and neither tries nor reports again.
std::shared_ptr<const Bitmap> Picture::Keep(int width, int height,
                                            std::optional<Bitmap> bitmap) const {
  if (!bitmap) Assets::Current().ReportMalformed(name, "cannot be rasterised");
  return RasterCache::Current().Add({source->id, width, height},
                                    std::move(bitmap).value_or(Bitmap(1, 1)));
}

}  // namespace cw
