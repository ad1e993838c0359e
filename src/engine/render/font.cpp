#include "engine/render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/render/glyph_image.h"

namespace cw {
namespace {

struct FaceFile {
  const char* path;
  /// Added to the strokes, in ems: the fallback has no bold cut.
  float weight;
};

constexpr std::array<FaceFile, 2> kFaceFiles{
    {{CAKEWORKS_MAIN_FONT, 0}, {CAKEWORKS_FALLBACK_FONT, 0.025f}}};
constexpr std::size_t kImageBudget = 8 << 20;
constexpr Pixel kEveryChannel = 0x01010101;

/// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

GlyphImage ToImage(const FT_GlyphSlotRec& slot) {
  const FT_Bitmap& coverage = slot.bitmap;
  GlyphImage image{{static_cast<int>(coverage.width), static_cast<int>(coverage.rows)},
                   {static_cast<float>(slot.bitmap_left), static_cast<float>(-slot.bitmap_top)}};
  const unsigned char* row = coverage.buffer;
  for (int y = 0; y < image.bitmap.Height(); ++y, row += coverage.pitch) {
    std::transform(row, row + coverage.width, image.bitmap.Row(y),
                   [](Pixel covered) { return covered * kEveryChannel; });
  }
  return image;
}

/// For each pixel of a square, by how many 255ths of a pixel it lies within `radius` of the middle.
std::vector<int> RoundBrush(float radius, int reach) {
  std::vector<int> brush;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      brush.push_back(static_cast<int>((radius - std::hypot(x, y)) * 255));
    }
  }
  return brush;
}

/// Sweeps a round brush over the glyph. Unlike stroking its contours, this leaves no holes where
/// the outline is thicker than a dot or a counter.
GlyphImage Grown(const GlyphImage& image, float radius, bool hollow) {
  const Bitmap& thin = image.bitmap;
  const int reach = static_cast<int>(std::ceil(radius));
  const int side = 2 * reach + 1;
  const std::vector<int> brush = RoundBrush(radius, reach);
  Bitmap fat(thin.Width() + 2 * reach, thin.Height() + 2 * reach);
  const auto dab = [&](int x, int y, int covered) {
    for (int dy = 0; dy < side; ++dy) {
      Pixel* row = fat.Row(y + dy) + x;
      for (int dx = 0; dx < side; ++dx) {
        const Pixel depth = std::clamp(brush[dy * side + dx] + covered, 0, 255);
        row[dx] = std::max(row[dx], depth * kEveryChannel);
      }
    }
  };
  for (int y = 0; y < thin.Height(); ++y) {
    for (int x = 0; x < thin.Width(); ++x) {
      if (const Pixel pixel = thin.Row(y)[x]) dab(x, y, static_cast<int>(pixel >> 24));
    }
  }
  for (int y = 0; hollow && y < thin.Height(); ++y) {
    Pixel* row = fat.Row(y + reach) + reach;
    std::transform(row, row + thin.Width(), thin.Row(y), row, std::minus());
  }
  return {std::move(fat), image.offset - Vec2{1, 1} * static_cast<float>(reach)};
}

/// The glyph images made, by their keys. A frame looks up every glyph it draws, and in a table of
/// its own slots that costs one or two reads where a map of nodes chases a pointer or more.
class ImageTable {
 public:
  ImageTable() { Clear(); }

  const std::shared_ptr<const GlyphImage>* Find(std::uint64_t key) const {
    for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & (keys.size() - 1)) {
      if (keys[slot] == key) return &images[slot];
      if (keys[slot] == kEmpty) return nullptr;
    }
  }

  const std::shared_ptr<const GlyphImage>& Add(std::uint64_t key,
                                               std::shared_ptr<const GlyphImage> image) {
    if (2 * (count + 1) > keys.size()) Grow();
    std::size_t slot = SlotOf(key);
    while (keys[slot] != kEmpty) slot = (slot + 1) & (keys.size() - 1);
    keys[slot] = key;
    ++count;
    return images[slot] = std::move(image);
  }

  void Clear() {
    keys.assign(kFirstSlots, kEmpty);
    images.assign(kFirstSlots, nullptr);
    count = 0;
  }

 private:
  /// No key has this: a character has at most 21 bits, so the top bits of a key are never set.
  static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
  static constexpr std::size_t kFirstSlots = 1024;

  std::size_t SlotOf(std::uint64_t key) const {
    constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;
    return static_cast<std::size_t>((key * kSpread) >> 32) & (keys.size() - 1);
  }

  void Grow() {
    auto oldKeys = std::exchange(keys, std::vector<std::uint64_t>(2 * keys.size(), kEmpty));
    auto oldImages =
        std::exchange(images, std::vector<std::shared_ptr<const GlyphImage>>(keys.size()));
    count = 0;
    for (std::size_t i = 0; i < oldKeys.size(); ++i) {
      if (oldKeys[i] != kEmpty) Add(oldKeys[i], std::move(oldImages[i]));
    }
  }

  std::vector<std::uint64_t> keys;
  std::vector<std::shared_ptr<const GlyphImage>> images;
  std::size_t count = 0;
};

}  // namespace

struct Font::Faces {
  struct Glyph {
    FT_Face face = nullptr;
    FT_UInt index = 0;
    /// In ems.
    float advance = 0;
    float weight = 0;
  };

  Faces() {
    FT_Init_FreeType(&library);
    for (std::size_t i = 0; i < faces.size(); ++i) {
      if (FT_New_Face(library, kFaceFiles[i].path, 0, &faces[i]) != 0) {
        LogError("cannot open the font {}", kFaceFiles[i].path);
      }
    }
  }
  Faces(const Faces&) = delete;
  Faces& operator=(const Faces&) = delete;
  ~Faces() { FT_Done_FreeType(library); }

  const Glyph& Find(char32_t character) {
    const auto [entry, isNew] = glyphs.try_emplace(character);
    if (isNew) entry->second = Measure(character);
    return entry->second;
  }

  /// A character that no face has takes no room and draws nothing.
  Glyph Measure(char32_t character) const {
    for (std::size_t i = 0; i < faces.size(); ++i) {
      FT_Face face = faces[i];
      const FT_UInt index = FT_Get_Char_Index(face, character);
      if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) continue;
      const float advance = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
      return {face, index, advance, kFaceFiles[i].weight};
    }
    return {};
  }

  static GlyphImage Render(const Glyph& glyph, float size, float shift) {
    FT_Face face = glyph.face;
    if (face == nullptr) return {};
    // TrueType scales only to whole sizes; the matrix makes up the rest.
    const float whole = std::ceil(size);
    const auto rest = static_cast<FT_Fixed>(size / whole * 0x10000);
    FT_Matrix matrix{rest, 0, 0, rest};
    const FT_Pos weight = Fixed(glyph.weight * size);
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(whole)) != 0 ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
      return {};
    }
    FT_Outline* outline = &face->glyph->outline;
    FT_Outline_Transform(outline, &matrix);
    FT_Outline_Embolden(outline, weight);
    FT_Outline_Translate(outline, Fixed(shift) - weight / 2, -weight / 2);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
    return ToImage(*face->glyph);
  }

  FT_Library library = nullptr;
  std::array<FT_Face, kFaceFiles.size()> faces{};
  std::unordered_map<char32_t, Glyph> glyphs;
  ImageTable images;
  std::size_t imageBytes = 0;
};

Font& Font::Default() { return PerRun<Font>(); }

Font::Font() : faces(std::make_unique<Faces>()) {}

Font::~Font() = default;

bool Font::HasGlyph(char32_t character) { return faces->Find(character).face != nullptr; }

float Font::Advance(char32_t character, float size) {
  return faces->Find(character).advance * size;
}

std::shared_ptr<const GlyphImage> Font::Image(char32_t character, const GlyphStyle& style) {
  const auto [size, shift, outline, hollow] = style;
  const auto field = [](float pixels) { return static_cast<std::uint64_t>(Fixed(pixels)); };
  const std::uint64_t key = std::uint64_t{character} << 40 | field(size) << 22 |
                            field(outline) << 7 | std::uint64_t{hollow} << 6 | field(shift);
  if (const auto* found = faces->images.Find(key)) return *found;
  if (faces->imageBytes > kImageBudget) {
    faces->images.Clear();
    faces->imageBytes = 0;
  }
  auto image = std::make_shared<const GlyphImage>(
      outline > 0 ? Grown(*Image(character, {size, shift}), outline, hollow)
                  : Faces::Render(faces->Find(character), size, shift));
  faces->imageBytes += image->bitmap.Bytes();
  return faces->images.Add(key, std::move(image));
}

}  // namespace cw
