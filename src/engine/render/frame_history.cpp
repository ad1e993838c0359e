#include "engine/render/frame_history.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/render/pixel_rows.h"

namespace cw {

using Fingerprint = FrameHistory::Fingerprint;

Fingerprint FrameHistory::FingerprintOf(const FrameBlit& drawn) {
  const Blit& blit = drawn.blit;
  Fingerprint print{};
  std::size_t at = 0;
  const auto put = [&](float value) { print[at++] = std::bit_cast<std::uint32_t>(value); };
  const auto putRect = [&](const Rect& rect) {
    for (const float value : {rect.min.x, rect.min.y, rect.max.x, rect.max.y}) put(value);
  };
  const auto putAffine = [&](const Affine& affine) {
    for (const float value : {affine.xAxis.x, affine.xAxis.y, affine.yAxis.x, affine.yAxis.y,
                              affine.origin.x, affine.origin.y}) {
      put(value);
    }
  };
  const std::uint64_t version = blit.source->Version();
  print[at++] = static_cast<std::uint32_t>(version);
  print[at++] = static_cast<std::uint32_t>(version >> 32);
  putRect(blit.area);
  putRect(blit.shown);
  putAffine(blit.sourceToTarget);
  for (const float value :
       {blit.paint.tint.r, blit.paint.tint.g, blit.paint.tint.b, blit.paint.tint.a}) {
    put(value);
  }
  const auto [left, top, right, bottom] = blit.seams;
  print[at++] = static_cast<std::uint32_t>(blit.paint.grey) |
                static_cast<std::uint32_t>(blit.paint.additive) << 1 |
                static_cast<std::uint32_t>(blit.paint.shine.has_value()) << 2 |
                static_cast<std::uint32_t>(blit.sectorTurns.has_value()) << 3 |
                static_cast<std::uint32_t>(left) << 4 | static_cast<std::uint32_t>(top) << 5 |
                static_cast<std::uint32_t>(right) << 6 | static_cast<std::uint32_t>(bottom) << 7;
  put(blit.paint.shine.value_or(0));
  static_assert(kShineWord == 21);
  putAffine(blit.targetToUnit);
  put(blit.sectorTurns.value_or(0));
  putRect(drawn.clip);
  return print;
}

namespace {

std::uint64_t Hash(const Fingerprint& print) {
  // Two words at a time, in four lanes, so that the multiplications do not wait on each other.
  constexpr std::uint64_t kPrime = 0x100000001b3;
  constexpr std::size_t kPairs = std::tuple_size_v<Fingerprint> / 2;
  static_assert(kPairs % 4 == 0);
  const auto words = [&](std::size_t pair) {
    std::uint64_t both = 0;
    std::memcpy(&both, print.data() + 2 * pair, sizeof both);
    return both;
  };
  std::uint64_t a = 0xcbf29ce484222325;
  std::uint64_t b = 0x84222325cbf29ce4;
  std::uint64_t c = 0x9e3779b97f4a7c15;
  std::uint64_t d = 0xbf58476d1ce4e5b9;
  for (std::size_t pair = 0; pair < kPairs; pair += 4) {
    a = (a ^ words(pair)) * kPrime;
    b = (b ^ words(pair + 1)) * kPrime;
    c = (c ^ words(pair + 2)) * kPrime;
    d = (d ^ words(pair + 3)) * kPrime;
  }
  std::uint64_t hash = print.size() % 2 != 0 ? print.back() : 0;
  for (const std::uint64_t lane : {a, b, c, d}) hash = (hash ^ lane) * kPrime;
  return hash ^ hash >> 32;
}

/// Which of `sequence` make up one of its longest rising runs, not necessarily adjacent.
std::vector<char> LongestRise(const std::vector<int>& sequence) {
  // For each length, the index that ends the run of that length with the least last value.
  std::vector<int> ends;
  std::vector<int> before(sequence.size(), -1);
  for (int i = 0; i < static_cast<int>(sequence.size()); ++i) {
    // Mostly the run grows by one.
    if (!ends.empty() && sequence[ends.back()] < sequence[i]) {
      before[i] = ends.back();
      ends.push_back(i);
      continue;
    }
    const auto place =
        std::ranges::lower_bound(ends, sequence[i], {}, [&](int index) { return sequence[index]; });
    if (place != ends.begin()) before[i] = *(place - 1);
    if (place == ends.end()) {
      ends.push_back(i);
    } else {
      *place = i;
    }
  }
  std::vector<char> inRise(sequence.size());
  for (int i = ends.empty() ? -1 : ends.back(); i >= 0; i = before[i]) inRise[i] = true;
  return inRise;
}

/// A place mapped through a transform, brought within the range of int: a blit scaled almost to
/// nothing maps a pixel far beyond any bitmap, and those places all bound a source or target the
/// same way.
float Bounded(float place) {
  constexpr float kFar = 1 << 24;
  return std::clamp(place, -kFar, kFar);
}

/// Source pixels beyond a place that the filter may read there, and room for its rounding.
constexpr int kFilterMargin = 2;

/// The whole source pixels, from `first` up to, but without, `end`, that the filter may read for
/// places between `a` and `b`, in either order, kept from `low` up to `high`.
struct SourceRun {
  SourceRun(float a, float b, float low, float high)
      : first(std::max(FloorToInt(Bounded(std::min(a, b))) - kFilterMargin, static_cast<int>(low))),
        end(std::min(CeilToInt(Bounded(std::max(a, b))) + kFilterMargin, static_cast<int>(high))) {}

  int first;
  int end;
};

void FillRect(Bitmap& target, const Rect& pixels, Pixel pixel) {
  const auto left = static_cast<int>(pixels.min.x);
  const auto width = static_cast<int>(pixels.Width());
  for (auto y = static_cast<int>(pixels.min.y); y < static_cast<int>(pixels.max.y); ++y) {
    FillRow(pixel, width, target.Row(y) + left);
  }
}

void CopyRect(const Bitmap& from, const Rect& pixels, Bitmap& to) {
  const auto left = static_cast<int>(pixels.min.x);
  const auto width = static_cast<int>(pixels.Width());
  const auto bottom = static_cast<int>(pixels.max.y);
  for (auto y = static_cast<int>(pixels.min.y); y < bottom; ++y) {
    if (y + 1 < bottom) {
      Prefetch(from.Row(y + 1) + left, width);
      PrefetchToWrite(std::as_const(to).Row(y + 1) + left, width);
    }
    std::copy_n(from.Row(y) + left, width, to.Row(y) + left);
  }
}

/// Where an upright blit, which `MayHide`, leaves nothing of what is beneath it: every pixel of
/// the source that the filter may read for those target pixels is opaque, so the blend keeps
/// nothing of what lies beneath. Its inverse transform is worked out once.
class Opacity {
 public:
  /// Source columns, from `begin` up to, but without, `end`.
  struct Columns {
    int begin = std::numeric_limits<int>::max();
    int end = std::numeric_limits<int>::min();
  };

  explicit Opacity(const Blit& blit)
      : area(blit.area), back(blit.sourceToTarget.Inverse()), ink(blit.source->InkByRow()) {}

  /// The columns that every source row read for the rows of `pixels` holds opaque.
  Columns OpaqueAcross(const Rect& pixels) const {
    const Rect reached = back.Apply(pixels);
    const auto [first, end] = SourceRun(reached.min.y, reached.max.y, area.min.y, area.max.y);
    Columns opaque;
    if (first >= end) return opaque;
    opaque = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    for (int row = first; row < end; ++row) {
      opaque.begin = std::max(opaque.begin, ink[row].opaqueBegin);
      opaque.end = std::min(opaque.end, ink[row].opaqueEnd);
    }
    return opaque;
  }

  /// Whether the blit hides `pixels`, of whose rows `opaque` holds what `OpaqueAcross` gives, or
  /// what it gives for more rows.
  bool Hides(const Rect& pixels, Columns opaque) const {
    const Rect reached = back.Apply(pixels);
    const auto [left, right] = SourceRun(reached.min.x, reached.max.x, area.min.x, area.max.x);
    return left < right && opaque.begin <= left && opaque.end >= right;
  }

 private:
  Rect area;
  Affine back;
  const std::vector<Bitmap::RowInk>& ink;
};

}  // namespace

const std::vector<Rect>& FrameHistory::Compose(Bitmap& target, FrameDrawing next) {
  const bool isWhole = &target != lastTarget || target.Size() != size ||
                       target.Version() != lastTargetVersion || next.background != last.background;
  const bool sameTiles = target.Size() == size && !tiles[kLast].empty();
  size = target.Size();
  tileColumns = (target.Width() + kTile - 1) / kTile;
  tileRows = (target.Height() + kTile - 1) / kTile;
  const auto tileCount = static_cast<std::size_t>(tileColumns) * tileRows;
  if (sameTiles) {
    // Only what the last frame marked holds anything but the defaults.
    for (int row = 0; row < tileRows; ++row) {
      const auto [first, end] = markedColumns[row];
      if (first >= end) continue;
      for (std::vector<int>& frame : tiles) {
        std::fill(frame.begin() + row * tileColumns + first,
                  frame.begin() + row * tileColumns + end, -1);
      }
      for (std::vector<int>& frame : firsts) {
        std::fill(frame.begin() + row * tileColumns + first,
                  frame.begin() + row * tileColumns + end, kNone);
      }
      std::fill(spans.begin() + row * tileColumns + first, spans.begin() + row * tileColumns + end,
                kNoSpan);
    }
  } else {
    for (std::vector<int>& frame : tiles) frame.assign(tileCount, -1);
    for (std::vector<int>& frame : firsts) frame.assign(tileCount, kNone);
    spans.assign(tileCount, kNoSpan);
  }
  markedColumns.assign(tileRows, {tileColumns, 0});
  if (under.Size() != size) under = Bitmap(target.Width(), target.Height());
  if (isWhole) levels.assign(tileCount, -1);
  regions.clear();
  changed.clear();
  std::vector<Fingerprint> prints;
  std::vector<std::uint64_t> hashes;
  prints.reserve(next.blits.size());
  hashes.reserve(next.blits.size());
  hiders.clear();
  for (const FrameBlit& drawn : next.blits) {
    prints.push_back(FingerprintOf(drawn));
    hashes.push_back(Hash(prints.back()));
    hiders.push_back(MayHide(drawn) ? 1 : 0);
  }
  if (!isWhole) MarkChanges(next, prints, hashes);

  const int count = static_cast<int>(next.blits.size());
  if (!isWhole) {
    FindKeys(count);
    LowerToReach(next);
  }
  const std::size_t marked = isWhole ? 0 : markedStarts[tileRows];
  // Past half the screen, many pieces cost more than the little they leave out.
  const bool drawsWhole = isWhole || marked * 2 > tileCount;
  regionKeys.clear();
  if (drawsWhole) {
    regions.push_back({{}, size});
    changed.push_back({{}, size});
    regionKeys.emplace_back(-1, -1);
  } else {
    CollectRegions();
  }

  // Each region takes the blits in their order; a pixel lies in one region only, so each blit can
  // be drawn into all its regions at once. A blit meets those regions that cross its first row of
  // tiles and those that begin in its others.
  crossing.resize(tileRows);
  beginning.resize(tileRows);
  for (int row = 0; row < tileRows; ++row) {
    crossing[row].clear();
    beginning[row].clear();
  }
  for (int i = 0; i < static_cast<int>(regions.size()); ++i) {
    beginning[TileRow(regions[i].min.y)].push_back(i);
    for (int row = TileRow(regions[i].min.y); row < TileRow(regions[i].max.y - 1) + 1; ++row) {
      crossing[row].push_back(i);
    }
  }
  // None of the blits that `under` holds for a region is drawn there again.
  std::vector<std::pair<int, int>>& reaching = reachingPairs;
  reaching.clear();
  for (int index = 0; index < count; ++index) {
    const FrameBlit& drawn = next.blits[index];
    const int top = TileRow(std::max(drawn.reach.min.y, 0.f));
    const int bottom = std::min(TileRow(drawn.reach.max.y - 1) + 1, tileRows);
    for (int row = top; row < bottom; ++row) {
      for (const int i : row == top ? crossing[row] : beginning[row]) {
        if (index >= regionKeys[i].first && drawn.reach.Overlaps(regions[i])) {
          reaching.emplace_back(index, i);
        }
      }
    }
  }
  const auto eachInRegion = [&](const auto& visit) {
    for (const auto& [index, region] : reaching) visit(index, region);
  };
  // What the last blit to hide a whole region covers is not drawn there.
  // The pairs come blit by blit, so that each blit's inverse transform is worked out once.
  std::vector<int> hiddenBelow(regions.size(), -1);
  std::optional<Opacity> opacity;
  int opacityOf = -1;
  eachInRegion([&](int index, int region) {
    const FrameBlit& drawn = next.blits[index];
    const Rect& pixels = regions[region];
    if (hiders[index] == 0 || drawn.reach.Intersection(pixels) != pixels) return;
    if (opacityOf != index) {
      opacity.emplace(drawn.blit);
      opacityOf = index;
    }
    if (opacity->Hides(pixels, opacity->OpaqueAcross(pixels))) hiddenBelow[region] = index;
  });

  // Each region begins from the blit that hides it, from what `under` holds, or from the
  // background, and is kept in `under` once the blits beneath its first change are drawn.
  struct Plan {
    int from = 0;
    int keepAt = -1;
    int level = -1;
  };
  std::vector<Plan> plans(regions.size());
  for (std::size_t i = 0; i < regions.size(); ++i) {
    const auto [held, unchanged] = regionKeys[i];
    const int hidden = hiddenBelow[i];
    Plan& plan = plans[i];
    if (hidden >= 0 && hidden >= held) {
      plan.from = hidden;
    } else if (held >= 0) {
      plan.from = held;
    } else {
      plan.from = 0;
    }
    if (unchanged >= 0 &&
        (unchanged > plan.from || (unchanged == plan.from && hidden != plan.from))) {
      plan.keepAt = unchanged == held ? -1 : unchanged;
      plan.level = unchanged;
    } else {
      plan.level = held;
    }
    // The layers to be kept are drawn in `under` and copied to the target once, beginning from
    // what `under` holds already.
    // `under` takes whole tiles, as their levels do; the target only what may have changed.
    const bool keeps = plan.keepAt >= 0;
    if (plan.from == held && hidden != held) {
      if (!keeps) CopyRect(under, changed[i], target);
    } else if (plan.from != hidden) {
      if (keeps) {
        FillRect(under, regions[i], next.background);
      } else {
        FillRect(target, changed[i], next.background);
      }
    }
  }
  std::vector<char> kept(regions.size());
  Blitter blitter(target);
  Blitter keeper(under);
  eachInRegion([&](int index, int region) {
    const Plan& plan = plans[region];
    if (index < plan.from) return;
    const FrameBlit& drawn = next.blits[index];
    if (plan.keepAt >= 0 && !kept[region]) {
      if (index < plan.keepAt) return keeper.Draw(drawn.blit, drawn.clip, regions[region]);
      CopyRect(under, changed[region], target);
      kept[region] = true;
    }
    if (drawn.reach.Overlaps(changed[region])) {
      blitter.Draw(drawn.blit, drawn.clip, changed[region]);
    }
  });
  for (std::size_t i = 0; i < regions.size(); ++i) {
    if (plans[i].keepAt >= 0 && !kept[i]) CopyRect(under, changed[i], target);
  }

  // The tiles that were drawn hold their regions' levels; the others, as `FindKeys` left them.
  for (std::size_t i = 0; i < regions.size(); ++i) SetLevels(regions[i], plans[i].level);

  last = std::move(next);
  lastPrints = std::move(prints);
  lastHashes = std::move(hashes);
  lastTarget = &target;
  lastTargetVersion = target.Version();
  return changed;
}

void FrameHistory::FindKeys(int count) {
  // Only the tiles that this frame marked, and hid again, have other counts than those carried
  // over from the last frame. The marked ones are gathered, row by row, to be lowered.
  // A tile left as it was keeps what `under` holds while nothing beneath it has changed, its level
  // carried over to this frame's blits; one hidden again keeps its count. The marked tiles lie in
  // regions, which set their levels once they are drawn.
  // Written through a pointer of its own, room for every tile kept from frame to frame.
  markedTiles.resize(
      std::max(markedTiles.size(), static_cast<std::size_t>(tileColumns) * tileRows));
  MarkedTile* const gather = markedTiles.data();
  markedStarts.resize(tileRows + 1);
  markedFrom.resize(static_cast<std::size_t>(tileColumns) * tileRows);
  rowReach.assign(tileRows, 0);
  const int* lastOf = tiles[kLast].data();
  const int* nextOf = tiles[kNext].data();
  const int* lastFirsts = firsts[kLast].data();
  const int* nextFirsts = firsts[kNext].data();
  const int* carry = carried.data() + 1;
  int* const levelOf = levels.data();
  const auto carryOver = [&](int from, int to) {
    for (int at = from; at < to; ++at) levelOf[at] = carry[levelOf[at]];
  };
  int gathered = 0;
  for (int row = 0; row < tileRows; ++row) {
    markedStarts[row] = gathered;
    const int rowBegin = row * tileColumns;
    const auto [first, end] = markedColumns[row];
    if (first >= end) {
      carryOver(rowBegin, rowBegin + tileColumns);
      continue;
    }
    carryOver(rowBegin, rowBegin + first);
    int reach = 0;
    for (int at = rowBegin + first; at < rowBegin + end; ++at) {
      markedFrom[at] = gathered;
      const int level = levelOf[at];
      std::pair<int, int> key{-1, std::min(nextFirsts[at], count)};
      if (level >= 0 && level <= lastFirsts[at] && carry[level] <= nextFirsts[at]) {
        key.first = carry[level];
      }
      levelOf[at] = key.first;
      if (lastOf[at] < 0 && nextOf[at] < 0) continue;
      gather[gathered++] = {at, key, {0, 0}};
      reach = std::max(reach, key.second);
    }
    rowReach[row] = reach;
    carryOver(rowBegin + end, rowBegin + tileColumns);
  }
  markedStarts[tileRows] = gathered;
}

void FrameHistory::LowerToReach(const FrameDrawing& next) {
  // A count holds the same pixels of a tile as any lower one down to just above the highest blit
  // beneath it that reaches the tile; so tiles that differ only in blits that miss them agree.
  // Only the marked tiles are drawn, so only they are lowered; the others keep counts that hold
  // the same pixels too.
  // A blit lowers no count at or below it, so a row of tiles is passed over by the blits at or
  // above the highest count that it holds.
  const int highest = tileRows == 0 ? 0 : *std::ranges::max_element(rowReach);
  const auto tile = static_cast<float>(kTile);
  MarkedTile* const all = markedTiles.data();
  for (int index = 0; index < highest; ++index) {
    const Rect within = next.blits[index].reach.Intersection({{}, size});
    if (within.IsEmpty()) continue;
    const int left = static_cast<int>(within.min.x / tile);
    const int right = CeilToInt(within.max.x / tile);
    const int bottom = CeilToInt(within.max.y / tile);
    for (int row = static_cast<int>(within.min.y / tile); row < bottom; ++row) {
      if (index >= rowReach[row]) continue;
      MarkedTile* const rowEnd = all + markedStarts[row + 1];
      const auto [first, end] = markedColumns[row];
      MarkedTile* at = left <= first ? all + markedStarts[row]
                       : left >= end ? rowEnd
                                     : all + markedFrom[row * tileColumns + left];
      for (const int end = row * tileColumns + right; at != rowEnd && at->at < end; ++at) {
        if (index < at->key.first) at->lowered.first = index + 1;
        if (index < at->key.second) at->lowered.second = index + 1;
      }
    }
  }
  for (MarkedTile* marked = all; marked != all + markedStarts[tileRows]; ++marked) {
    marked->key = {marked->key.first >= 0 ? marked->lowered.first : -1, marked->lowered.second};
  }
}

void FrameHistory::SetLevels(const Rect& region, int level) {
  const int left = static_cast<int>(region.min.x) / kTile;
  const int right = (static_cast<int>(region.max.x) + kTile - 1) / kTile;
  for (int row = TileRow(region.min.y); row < TileRow(region.max.y - 1) + 1; ++row) {
    std::fill_n(levels.begin() + row * tileColumns + left, right - left, level);
  }
}

int FrameHistory::TileRow(float y) { return static_cast<int>(y) / kTile; }

void FrameHistory::DrawWhole(Bitmap& target) const {
  target.Fill(last.background);
  Blitter blitter(target);
  for (const FrameBlit& drawn : last.blits) blitter.Draw(drawn.blit, drawn.clip);
}

void FrameHistory::Forget() { lastTarget = nullptr; }

void FrameHistory::MarkChanges(const FrameDrawing& next, const std::vector<Fingerprint>& prints,
                               const std::vector<std::uint64_t>& hashes) {
  // Most blits keep their places: each blit of the next frame is first sought among the few of
  // the last frame about the place that the last pair gives it.
  constexpr int kBehind = 2;
  constexpr int kAhead = 4;
  const int lastCount = static_cast<int>(last.blits.size());
  std::vector<char> paired(last.blits.size());
  std::vector<int> partners;
  std::vector<int> pairedNext;
  std::vector<int> unpaired;
  std::vector<int> missed;
  // Pairs the blit of the next frame with the partner found for it, or sets it among `alone`.
  const auto pairUp = [&](int j, int partner, std::vector<int>& alone) {
    if (partner < 0) {
      alone.push_back(j);
      return false;
    }
    paired[partner] = true;
    partners.push_back(partner);
    pairedNext.push_back(j);
    return true;
  };
  for (int j = 0, offset = 0; j < static_cast<int>(next.blits.size()); ++j) {
    int partner = -1;
    for (int i = std::max(j + offset - kBehind, 0); i < std::min(j + offset + kAhead, lastCount);
         ++i) {
      if (!paired[i] && lastHashes[i] == hashes[j] && lastPrints[i] == prints[j]) {
        partner = i;
        break;
      }
    }
    if (pairUp(j, partner, missed)) offset = partner - j;
  }

  // The rest of the last frame's blits by their fingerprints' hashes, and within one hash in their
  // order; each blit still unpaired is paired with the first equal one of them.
  std::vector<std::pair<std::uint64_t, int>> byHash;
  for (int i = 0; i < lastCount; ++i) {
    if (!paired[i]) byHash.emplace_back(lastHashes[i], i);
  }
  std::ranges::sort(byHash);
  const std::size_t pairedInPlace = partners.size();
  for (const int j : missed) {
    const Fingerprint& print = prints[j];
    int partner = -1;
    const std::uint64_t hash = hashes[j];
    for (auto found = std::ranges::lower_bound(byHash, std::pair(hash, 0));
         found != byHash.end() && found->first == hash; ++found) {
      if (!paired[found->second] && lastPrints[found->second] == print) {
        partner = found->second;
        break;
      }
    }
    pairUp(j, partner, unpaired);
  }

  // A blit whose shine alone has moved is paired too, but changes where the band was and is.
  const std::size_t pairedByHash = partners.size();
  std::vector<std::pair<Fingerprint, int>> shining;
  for (int i = 0; i < static_cast<int>(last.blits.size()); ++i) {
    if (!paired[i] && last.blits[i].blit.paint.shine) {
      shining.emplace_back(WithoutShine(lastPrints[i]), i);
    }
  }
  std::vector<char> shineMoved(next.blits.size());
  for (const int j : unpaired) {
    const auto found =
        next.blits[j].blit.paint.shine
            ? std::ranges::find_if(shining,
                                   [&, print = WithoutShine(prints[j])](const auto& candidate) {
                                     return !paired[candidate.second] && candidate.first == print;
                                   })
            : shining.end();
    if (found == shining.end()) {
      MarkCovered(next.blits[j], kNext, j);
      continue;
    }
    paired[found->second] = true;
    shineMoved[j] = true;
    partners.push_back(found->second);
    pairedNext.push_back(j);
  }
  // Each of the three ways paired the next frame's blits in their order.
  std::vector<std::pair<int, int>> pairs(partners.size());
  for (std::size_t k = 0; k < partners.size(); ++k) pairs[k] = {pairedNext[k], partners[k]};
  std::inplace_merge(pairs.begin(), pairs.begin() + static_cast<std::ptrdiff_t>(pairedInPlace),
                     pairs.begin() + static_cast<std::ptrdiff_t>(pairedByHash));
  std::inplace_merge(pairs.begin(), pairs.begin() + static_cast<std::ptrdiff_t>(pairedByHash),
                     pairs.end());
  for (std::size_t k = 0; k < pairs.size(); ++k) std::tie(pairedNext[k], partners[k]) = pairs[k];

  // Pairs that keep their order among themselves draw the same; the others have moved past a
  // neighbour, which may change what shows where they overlap.
  std::vector<char> kept = LongestRise(partners);
  std::vector<int> partnerOf(last.blits.size(), -1);
  for (std::size_t k = 0; k < partners.size(); ++k) {
    if (kept[k]) partnerOf[partners[k]] = pairedNext[k];
  }
  carried.assign(last.blits.size() + 2, 0);
  carried[0] = -1;
  int* const carry = carried.data() + 1;
  for (std::size_t i = 0; i < last.blits.size(); ++i) {
    carry[i + 1] = partnerOf[i] >= 0 ? partnerOf[i] + 1 : carry[i];
  }
  for (std::size_t k = 0; k < partners.size(); ++k) {
    const int j = pairedNext[k];
    if (!kept[k]) {
      paired[partners[k]] = false;
      MarkCovered(next.blits[j], kNext, j);
    } else if (shineMoved[j]) {
      MarkShine(next.blits[j], *last.blits[partners[k]].blit.paint.shine, kLast, partners[k]);
      MarkShine(next.blits[j], *next.blits[j].blit.paint.shine, kNext, j);
      // What changed cannot hide the changes beneath it.
      kept[k] = false;
    }
  }
  for (int i = 0; i < static_cast<int>(last.blits.size()); ++i) {
    if (!paired[i]) MarkCovered(last.blits[i], kLast, i);
  }

  // A tile stays the same under a blit that is the same in both frames, hides all beneath it,
  // and lies above every change there. Each row of tiles is searched only from its first marked
  // tile to its last.
  const std::vector<std::pair<int, int>>& marked = markedColumns;
  for (std::size_t k = 0; k < partners.size(); ++k) {
    const int j = pairedNext[k];
    const int partner = partners[k];
    const FrameBlit& drawn = next.blits[j];
    if (!kept[k] || hiders[j] == 0) continue;
    // Only the tiles that lie wholly within its reach, those that the target's edge cuts among
    // them.
    const auto tile = static_cast<float>(kTile);
    const int left = CeilToInt(drawn.reach.min.x / tile);
    const int top = CeilToInt(drawn.reach.min.y / tile);
    const int right = drawn.reach.max.x >= size.x
                          ? tileColumns
                          : std::min(static_cast<int>(drawn.reach.max.x / tile), tileColumns);
    const int bottom = drawn.reach.max.y >= size.y
                           ? tileRows
                           : std::min(static_cast<int>(drawn.reach.max.y / tile), tileRows);
    std::optional<Opacity> opacity;
    for (int row = top; row < bottom; ++row) {
      const int begin = std::max(left, marked[row].first);
      const int end = std::min(right, marked[row].second);
      int* const lastOf = tiles[kLast].data() + row * tileColumns;
      int* const nextOf = tiles[kNext].data() + row * tileColumns;
      // The source columns that every source row read by this row of tiles holds opaque.
      std::optional<Opacity::Columns> opaque;
      for (int column = begin; column < end; ++column) {
        const int lastAt = lastOf[column];
        const int nextAt = nextOf[column];
        if ((lastAt < 0 && nextAt < 0) || nextAt > j || lastAt > partner) continue;
        const Rect pixels =
            Rect{{column * tile, row * tile}, {(column + 1) * tile, (row + 1) * tile}}.Intersection(
                {{}, size});
        if (!opacity) opacity.emplace(drawn.blit);
        // Read over the whole run of tiles, the rows are as many as any one tile reads, or more.
        if (!opaque) {
          opaque = opacity->OpaqueAcross(Rect{
              {begin * tile, row * tile},
              {end * tile, (row + 1) * tile}}.Intersection({{}, size}));
        }
        if (opacity->Hides(pixels, *opaque)) lastOf[column] = nextOf[column] = -1;
      }
    }
  }
}

bool FrameHistory::MayHide(const FrameBlit& drawn) {
  // Its size on the target counts: a small picture stretched over a bar hides as much as a large
  // one.
  constexpr float kLeastSide = 2 * kTile;
  const Blit& blit = drawn.blit;
  return blit.paint.tint.a >= 1 && !blit.paint.additive && !blit.sectorTurns &&
         IsUpright(blit.sourceToTarget) && drawn.reach.Width() >= kLeastSide &&
         drawn.reach.Height() >= kLeastSide;
}

Fingerprint FrameHistory::WithoutShine(Fingerprint print) {
  print[kShineWord] = 0;
  return print;
}

void FrameHistory::MarkShine(const FrameBlit& drawn, float location, Frame frame, int index) {
  const auto tile = static_cast<float>(kTile);
  for (float top = std::floor(drawn.reach.min.y / tile) * tile; top < drawn.reach.max.y;
       top += tile) {
    const Rect band{{drawn.reach.min.x, std::max(top, drawn.reach.min.y)},
                    {drawn.reach.max.x, std::min(top + tile, drawn.reach.max.y)}};
    Mark(ShineReach(drawn.blit, location, band), frame, index);
  }
}

void FrameHistory::Mark(const Rect& pixels, Frame frame, int index) {
  const Rect within = pixels.Intersection({{}, size});
  if (within.IsEmpty()) return;
  const auto tile = static_cast<float>(kTile);
  const int left = static_cast<int>(within.min.x / tile);
  const int top = static_cast<int>(within.min.y / tile);
  const int right = CeilToInt(within.max.x / tile);
  const int bottom = CeilToInt(within.max.y / tile);
  // Through pointers of their own, since a store to a tile might otherwise change the members.
  int* lastOf = tiles[frame].data() + top * tileColumns;
  int* firstOf = firsts[frame].data() + top * tileColumns;
  // What the rectangle covers of its first and last tiles across and down, in their own pixels.
  const int x0 = FloorToInt(within.min.x) - left * kTile;
  const int x1 = CeilToInt(within.max.x) - (right - 1) * kTile;
  const int y0 = FloorToInt(within.min.y) - top * kTile;
  const int y1 = CeilToInt(within.max.y) - (bottom - 1) * kTile;
  Span* spanOf = spans.data() + top * tileColumns;
  for (int row = top; row < bottom; ++row) {
    markedColumns[row] = {std::min(markedColumns[row].first, left),
                          std::max(markedColumns[row].second, right)};
    const int spanTop = row == top ? y0 : 0;
    const int spanBottom = row == bottom - 1 ? y1 : kTile;
    for (int column = left; column < right; ++column) {
      Span& span = spanOf[column];
      span.left = static_cast<std::uint8_t>(std::min<int>(span.left, column == left ? x0 : 0));
      span.top = static_cast<std::uint8_t>(std::min<int>(span.top, spanTop));
      span.right =
          static_cast<std::uint8_t>(std::max<int>(span.right, column == right - 1 ? x1 : kTile));
      span.bottom = static_cast<std::uint8_t>(std::max<int>(span.bottom, spanBottom));
    }
    spanOf += tileColumns;
    // Four tiles at a time, which the compiler does in one step each, and then the rest.
    int column = left;
    for (; column + 4 <= right; column += 4) {
      for (int k = 0; k < 4; ++k) lastOf[column + k] = std::max(lastOf[column + k], index);
      for (int k = 0; k < 4; ++k) firstOf[column + k] = std::min(firstOf[column + k], index);
    }
    for (; column < right; ++column) {
      lastOf[column] = std::max(lastOf[column], index);
      firstOf[column] = std::min(firstOf[column], index);
    }
    lastOf += tileColumns;
    firstOf += tileColumns;
  }
}

void FrameHistory::MarkCovered(const FrameBlit& drawn, Frame frame, int index) {
  const Blit& blit = drawn.blit;
  const Affine& forward = blit.sourceToTarget;
  if (!IsUpright(forward)) return Mark(drawn.reach, frame, index);
  // A clear pixel of the source changes nothing, so only the rows of tiles that its ink reaches are
  // marked, each as far across as the ink of the rows of the source that it shows; with a margin
  // for the filter.
  const Affine back = forward.Inverse();
  const std::vector<Bitmap::RowInk>& ink = blit.source->InkByRow();
  const float lowest = std::max(blit.shown.min.y, 0.f);
  const float highest = std::min(blit.shown.max.y, blit.source->Size().y);
  const auto tile = static_cast<float>(kTile);
  for (float top = std::floor(drawn.reach.min.y / tile) * tile; top < drawn.reach.max.y;
       top += tile) {
    const Rect band{{drawn.reach.min.x, std::max(top, drawn.reach.min.y)},
                    {drawn.reach.max.x, std::min(top + tile, drawn.reach.max.y)}};
    const auto [first, end] = SourceRun(back.Apply(Vec2{0, band.min.y}).y,
                                        back.Apply(Vec2{0, band.max.y}).y, lowest, highest);
    int left = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    for (int row = first; row < end; ++row) {
      if (ink[row].begin == ink[row].end) continue;
      left = std::min(left, ink[row].begin);
      right = std::max(right, ink[row].end);
    }
    if (left >= right) continue;
    const float x0 = Bounded(forward.Apply(Vec2{static_cast<float>(left - kFilterMargin), 0}).x);
    const float x1 = Bounded(forward.Apply(Vec2{static_cast<float>(right + kFilterMargin), 0}).x);
    Mark(band.Intersection({{static_cast<float>(FloorToInt(std::min(x0, x1)) - 1), band.min.y},
                            {static_cast<float>(CeilToInt(std::max(x0, x1)) + 1), band.max.y}}),
         frame, index);
  }
}

void FrameHistory::CollectRegions() {
  // Runs of marked tiles along each row that begin from the same count; a run that the row below
  // repeats grows down into it. A region's least count beneath the first changes is that of its
  // tiles.
  struct Run {
    int left = 0;
    int right = 0;
    int top = 0;
    std::pair<int, int> key;
    /// What the marks of its tiles cover, in pixels.
    Rect covered;
  };
  const auto close = [&](const Run& run, int bottom) {
    regions.push_back(
        Rect{{static_cast<float>(run.left * kTile), static_cast<float>(run.top * kTile)},
             {static_cast<float>(run.right * kTile), static_cast<float>(bottom * kTile)}}
            .Intersection({{}, size}));
    changed.push_back(run.covered);
    regionKeys.push_back(run.key);
  };
  const auto coveredOf = [&](int at) {
    const Span span = spans[at];
    const auto left = static_cast<float>(at % tileColumns * kTile);
    const auto top = static_cast<float>(at / tileColumns * kTile);
    return Rect{{left + span.left, top + span.top}, {left + span.right, top + span.bottom}};
  };
  std::vector<Run> open;
  std::vector<Run> growing;
  for (int row = 0; row <= tileRows; ++row) {
    growing.clear();
    auto above = open.begin();
    const int rowBegin = row * tileColumns;
    const MarkedTile* at = markedTiles.data() + markedStarts[std::min(row, tileRows)];
    const MarkedTile* const end = markedTiles.data() + markedStarts[std::min(row + 1, tileRows)];
    while (at != end) {
      Run run{at->at - rowBegin, at->at - rowBegin + 1, row, at->key, coveredOf(at->at)};
      for (++at; at != end && at->at == rowBegin + run.right && at->key.first == run.key.first;
           ++at) {
        ++run.right;
        run.key.second = std::min(run.key.second, at->key.second);
        run.covered = run.covered.Union(coveredOf(at->at));
      }
      while (above != open.end() && above->left < run.left) close(*above++, row);
      if (above != open.end() && above->left == run.left && above->right == run.right &&
          above->key.first == run.key.first) {
        run.top = above->top;
        run.key.second = std::min(run.key.second, above->key.second);
        run.covered = run.covered.Union(above->covered);
        ++above;
      }
      growing.push_back(run);
    }
    while (above != open.end()) close(*above++, row);
    std::swap(open, growing);
  }
}

}  // namespace cw
