#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/bitmap.h"
#include "engine/render/blitter.h"

namespace cw {

/// One blit of a frame, as a canvas asked for it.
struct FrameBlit {
  Blit blit;
  /// In target pixels.
  Rect clip;
  /// The whole target pixels that it may change.
  Rect reach;
  /// Keeps `blit.source` until the next frame has been compared with this one.
  std::shared_ptr<const Bitmap> source;
};

/// What a frame is drawn from: a background and blits over it, back to front.
struct FrameDrawing {
  Pixel background = 0;
  std::vector<FrameBlit> blits;
};

/// The last frame drawn on a target, so that the next one is drawn only where it may differ.
///
/// A pixel can differ only where a blit of either frame reaches it that the other frame lacks, or
/// has in another order among those it keeps, unless a blit that both share hides it above them
/// all: a blit is known by everything that decides its pixels, its source's version among them.
/// Those regions are found in tiles and drawn again as far as those changes reach within them,
/// with every blit that reaches them, and the rest of the target is left as it is; the blitter
/// gives each pixel the same value however little of a blit it draws, so the frame is the one a
/// full drawing would give. A region begins from the layers beneath its first change where they
/// are kept from an earlier frame and nothing in them has changed since. A new target, one that
/// was drawn on since, or another background changes the whole frame.
class FrameHistory {
 public:
  /// Everything that decides the pixels of a blit, bit for bit: equal fingerprints draw the same.
  using Fingerprint = std::array<std::uint32_t, 33>;
  /// The regions are made of squares of this many pixels. Smaller ones would mark fewer pixels
  /// around what changes, but make more and narrower regions, and each row of a blit drawn into a
  /// region costs the same to begin however short it is. On the late floor this size draws in less
  /// time than 8 or 32, and in as little as the other sizes and shapes measured beside it.
  static constexpr int kTile = 16;

  /// Draws `next` onto `target` where it may differ from the last frame, and gives those regions:
  /// whole target pixels, none overlapping another.
  const std::vector<Rect>& Compose(Bitmap& target, FrameDrawing next);
  /// Of the last frame.
  std::size_t BlitCount() const { return last.blits.size(); }
  /// Draws the last frame again, whole, onto a target of the same size.
  void DrawWhole(Bitmap& target) const;
  /// The next frame is drawn whole.
  void Forget();

 private:
  /// Where a fingerprint holds the shine's place.
  static constexpr std::size_t kShineWord = 21;

  static Fingerprint FingerprintOf(const FrameBlit& drawn);
  static Fingerprint WithoutShine(Fingerprint print);
  /// Which of the two frames, for a blit's place.
  enum Frame { kLast, kNext };

  /// Marks the tiles where the blits of `next` differ from those of the last frame, or were left
  /// out of it; then unmarks those where a blit that both frames share, above every such change,
  /// hides them.
  void MarkChanges(const FrameDrawing& next, const std::vector<Fingerprint>& prints,
                   const std::vector<std::uint64_t>& hashes);
  /// Marks the tiles whose pixels the blit, at `index` in that frame, may change.
  void MarkCovered(const FrameBlit& drawn, Frame frame, int index);
  void Mark(const Rect& pixels, Frame frame, int index);
  /// Marks the tiles that the blit's band of shine lights at that place.
  void MarkShine(const FrameBlit& drawn, float location, Frame frame, int index);
  /// Whether a blit is of a kind that can hide what is beneath it, and large enough to be worth
  /// asking.
  static bool MayHide(const FrameBlit& drawn);
  /// Gathers the marked tiles into regions, each of tiles that begin from the same count, with
  /// their `regionKeys`.
  void CollectRegions();
  /// Gathers the marked tiles with their counts, of a frame of `count` blits, and carries every
  /// tile's level over to the next frame.
  void FindKeys(int count);
  /// Lowers each marked tile's counts of blits as far as they hold the same pixels.
  void LowerToReach(const FrameDrawing& next);
  void SetLevels(const Rect& region, int level);
  /// Of a pixel's row, which must lie on the target.
  static int TileRow(float y);

  FrameDrawing last;
  /// Of the last frame's blits, as they were drawn: a source may have changed since.
  std::vector<Fingerprint> lastPrints;
  std::vector<std::uint64_t> lastHashes;
  const Bitmap* lastTarget = nullptr;
  std::uint64_t lastTargetVersion = 0;
  /// Of each tile, a row of tiles at a time: the last of the blits of each frame that may change
  /// it, or -1.
  std::array<std::vector<int>, 2> tiles;
  /// Likewise the first of them, or `kNone`. A tile keeps these when a blit above hides it.
  std::array<std::vector<int>, 2> firsts;
  static constexpr int kNone = std::numeric_limits<int>::max();
  /// Of each count of the last frame's blits, one place on, how many of the next frame's lie at or
  /// below the highest of them that both frames share in the same order; in the first place -1,
  /// which carries a tile that holds nothing to be trusted over as it is.
  std::vector<int> carried;
  /// Of each tile, the background and the blits beneath the first that changed there, composed:
  /// the pixels of as many of the last frame's blits as `levels` gives for the tile, or of none
  /// that can be trusted where it is -1. A tile drawn again begins from them, rather than from the
  /// background, wherever nothing beneath them has changed since.
  Bitmap under{0, 0};
  std::vector<int> levels;
  int tileColumns = 0;
  int tileRows = 0;
  Vec2 size;
  /// Of whole tiles, as `under` and `levels` keep them.
  std::vector<Rect> regions;
  /// Of each region, the part that the marks of its tiles cover: only those pixels can differ, so
  /// only they are drawn on the target and handed on.
  std::vector<Rect> changed;
  /// Of each tile, what marks covered of it, in its own pixels; empty where none did.
  struct Span {
    std::uint8_t left;
    std::uint8_t top;
    std::uint8_t right;
    std::uint8_t bottom;
  };
  static constexpr Span kNoSpan{kTile, kTile, 0, 0};
  std::vector<Span> spans;
  /// Of each row of tiles, the first that this frame marked and the one after the last, though
  /// some may have been unmarked since; or an empty run.
  std::vector<std::pair<int, int>> markedColumns;
  /// Of each blit of the next frame, whether it `MayHide`.
  std::vector<char> hiders;
  /// Kept from frame to frame for their room: of each row of tiles, the regions that cross it and
  /// those that begin in it; the pairs of a blit and a region it reaches; and the marked tiles,
  /// row by row, with where each row begins (the list has room for every tile; those after the
  /// last row's end are left over).
  std::vector<std::vector<int>> crossing;
  std::vector<std::vector<int>> beginning;
  std::vector<std::pair<int, int>> reachingPairs;
  /// A marked tile: its place; how many of the next frame's blits `under` holds for it, or -1,
  /// and how many lie beneath the first that changed there, which it is to hold after this
  /// frame; and those counts as far as they are lowered.
  struct MarkedTile {
    int at = 0;
    std::pair<int, int> key;
    std::pair<int, int> lowered;
  };
  std::vector<MarkedTile> markedTiles;
  std::vector<int> markedStarts;
  /// Of each tile within its row's marked run, where the first marked tile at or after it lies
  /// among `markedTiles`.
  std::vector<int> markedFrom;
  /// Of each row of tiles, the highest of the counts of its marked tiles beneath their first
  /// changes.
  std::vector<int> rowReach;
  /// Of each region, the count that its tiles all begin from, and the least count beneath their
  /// first changes.
  std::vector<std::pair<int, int>> regionKeys;
};

}  // namespace cw
