#include "engine/render/pixel_rows.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

// The helpers are always inlined into the loops, which are built for AVX2 as well, so that no
// vector crosses a call.
#define CW_INLINE [[gnu::always_inline]] inline

namespace cw {
namespace {

// The compiler's own vector types of eight pixels: one AVX2 register, or two of SSE2 or NEON.
constexpr int kLanes = 8;
constexpr int kVectorBytes = kLanes * sizeof(Pixel);
static_assert(kLanes <= Bitmap::kSparePixels);

using Pixels = Pixel __attribute__((vector_size(kVectorBytes)));
using Ints = std::int32_t __attribute__((vector_size(kVectorBytes)));
using Floats = float __attribute__((vector_size(kVectorBytes)));
using Words = std::uint16_t __attribute__((vector_size(kVectorBytes)));
using Bytes = std::uint8_t __attribute__((vector_size(kVectorBytes)));
using Pairs = std::uint64_t __attribute__((vector_size(kVectorBytes)));

constexpr Ints kLaneIndex{0, 1, 2, 3, 4, 5, 6, 7};
constexpr Pixel kAllSet = 0xFFFFFFFF;
constexpr Pixel kAlphaBits = 0xFF000000;

/// The pixels with each channel in a word of its own, which leaves room to multiply.
struct Channels {
  Words redBlue;
  Words alphaGreen;
};

CW_INLINE Pixels Load(const Pixel* from) {
  Pixels pixels;
  std::memcpy(&pixels, from, sizeof pixels);
  return pixels;
}

CW_INLINE void Store(Pixels pixels, Pixel* to) { std::memcpy(to, &pixels, sizeof pixels); }

CW_INLINE Channels Split(Pixels pixels) {
  const auto words = std::bit_cast<Words>(pixels);
  return {words & 0xFF, words >> 8};
}

CW_INLINE Pixels Join(Channels channels) {
  return std::bit_cast<Pixels>(channels.redBlue | channels.alphaGreen << 8);
}

/// One factor for each pixel, as one for each channel.
CW_INLINE Words Spread(Pixels factors) { return std::bit_cast<Words>(factors | factors << 16); }

/// `weight` is in 256ths.
CW_INLINE Channels Mix(Channels from, Channels to, Words weight) {
  const Words rest = 256 - weight;
  return {(from.redBlue * rest + to.redBlue * weight) >> 8,
          (from.alphaGreen * rest + to.alphaGreen * weight) >> 8};
}

/// Multiplies bytes that stand for 0 to 1, rounding to the nearest.
CW_INLINE Words Times(Words a, Words b) {
  const Words product = a * b + 128;
  return (product + (product >> 8)) >> 8;
}

CW_INLINE Pixels Times(Pixels pixels, Channels factors) {
  const Channels channels = Split(pixels);
  return Join(
      {Times(channels.redBlue, factors.redBlue), Times(channels.alphaGreen, factors.alphaGreen)});
}

/// Evenly spaced positions on one axis, one for each lane, in 256ths of a pixel.
CW_INLINE Ints Positions(float from, float step, int index, float first, float last) {
  Floats at = from + __builtin_convertvector(kLaneIndex + index, Floats) * step;
  at = at < first ? first : at;
  at = at > last ? last : at;
  return __builtin_convertvector(at * 256, Ints);
}

CW_INLINE Words Fraction(Ints positions) { return Spread(std::bit_cast<Pixels>(positions & 0xFF)); }

CW_INLINE bool IsClear(Pixels pixels) {
  const auto pairs = std::bit_cast<Pairs>(pixels);
  return (pairs[0] | pairs[1] | pairs[2] | pairs[3]) == 0;
}

/// Mixes the pixel at each offset with its right neighbour.
CW_INLINE Channels MixNeighbours(const Pixel* base, Ints offsets, Words weight) {
  const auto pair = [base](int offset) {
    std::uint64_t both = 0;
    std::memcpy(&both, base + offset, sizeof both);
    return both;
  };
  const auto front = std::bit_cast<Pixels>(
      Pairs{pair(offsets[0]), pair(offsets[1]), pair(offsets[2]), pair(offsets[3])});
  const auto back = std::bit_cast<Pixels>(
      Pairs{pair(offsets[4]), pair(offsets[5]), pair(offsets[6]), pair(offsets[7])});
  return Mix(Split(__builtin_shufflevector(front, back, 0, 2, 4, 6, 8, 10, 12, 14)),
             Split(__builtin_shufflevector(front, back, 1, 3, 5, 7, 9, 11, 13, 15)), weight);
}

/// Whether the offsets follow one another, going up (`kDirection` 1) or down (-1) the lanes.
template <int kDirection>
CW_INLINE bool AreInStep(Ints offsets) {
  const Ints first = offsets - kLaneIndex * kDirection;
  return IsClear(std::bit_cast<Pixels>(first ^ first[0]));
}

/// What `MixNeighbours` gives for offsets that are in step, as at natural scale: the same pairs,
/// read as two rows of eight, the pixels and their right neighbours.
template <int kDirection>
CW_INLINE Channels MixInStep(const Pixel* base, int first, Words weight) {
  if constexpr (kDirection > 0) {
    return Mix(Split(Load(base + first)), Split(Load(base + first + 1)), weight);
  } else {
    const auto reversed = [](Pixels pixels) {
      return __builtin_shufflevector(pixels, pixels, 7, 6, 5, 4, 3, 2, 1, 0);
    };
    const Pixel* last = base + first - (kLanes - 1);
    return Mix(Split(reversed(Load(last))), Split(reversed(Load(last + 1))), weight);
  }
}

template <int kDirection>
CW_INLINE void SampleAlong(const Pixel* row, float first, float last, float from, float step,
                           int begin, int count, Pixel* out) {
  for (int i = 0; i < count; i += kLanes) {
    const Ints x = Positions(from, step, begin + i, first, last);
    const Ints offsets = x >> 8;
    const Words across = Fraction(x);
    Store(Join(AreInStep<kDirection>(offsets) ? MixInStep<kDirection>(row, offsets[0], across)
                                              : MixNeighbours(row, offsets, across)),
          out + i);
  }
}

template <class Combine>
CW_INLINE void Blend(const Pixel* source, Pixel tint, int count, Pixel* target, Combine combine) {
  const Channels factors = Split(Pixels{} + tint);
  const auto put = [&](Pixels pixels, Pixel* to) {
    if (IsClear(pixels)) return;
    if (tint != kAllSet) pixels = Times(pixels, factors);
    Store(combine(pixels, Load(to)), to);
  };
  int x = 0;
  for (; x + kLanes <= count; x += kLanes) put(Load(source + x), target + x);
  if (x < count) put(Load(source + x) & std::bit_cast<Pixels>(kLaneIndex < count - x), target + x);
}

}  // namespace

// On x86-64 each of these is compiled twice, for machines with AVX2 and for the rest, and the
// loader picks one. The results are the same to the bit. Clang refuses the eight-pixel vectors
// that the helpers pass in the clone built without AVX, so with clang (the fuzzing build) the
// loops are built once, for the baseline.
#if defined(__x86_64__) && !defined(__clang__)
#define CW_PIXEL_LOOP [[gnu::target_clones("avx2", "default")]]
#else
#define CW_PIXEL_LOOP
#endif

CW_PIXEL_LOOP void SampleLine(const Bitmap& source, const Rect& limits, Vec2 from, Vec2 step,
                              int begin, int count, Pixel* out) {
  const Pixel* upper = source.Row(0);
  const Pixel* lower = source.Row(1);
  const int stride = static_cast<int>(source.Stride());
  const Rect within = limits;
  for (int i = 0; i < count; i += kLanes) {
    const Ints x = Positions(from.x, step.x, begin + i, within.min.x, within.max.x);
    const Ints y = Positions(from.y, step.y, begin + i, within.min.y, within.max.y);
    const Ints offsets = (y >> 8) * stride + (x >> 8);
    const Words across = Fraction(x);
    Store(Join(Mix(MixNeighbours(upper, offsets, across), MixNeighbours(lower, offsets, across),
                   Fraction(y))),
          out + i);
  }
}

CW_PIXEL_LOOP void SampleRow(const Pixel* row, float first, float last, float from, float step,
                             int begin, int count, Pixel* out) {
  // Mirrored rows go down the source.
  if (step < 0) {
    SampleAlong<-1>(row, first, last, from, step, begin, count, out);
  } else {
    SampleAlong<1>(row, first, last, from, step, begin, count, out);
  }
}

CW_PIXEL_LOOP void MixRows(const Pixel* upper, const Pixel* lower, int weight, int count,
                           Pixel* out) {
  const Words weights = Words{} + static_cast<std::uint16_t>(weight);
  for (int i = 0; i < count; i += kLanes) {
    Store(Join(Mix(Split(Load(upper + i)), Split(Load(lower + i)), weights)), out + i);
  }
}

CW_PIXEL_LOOP void FillRow(Pixel pixel, int count, Pixel* target) {
  const Pixels pixels = Pixels{} + pixel;
  int x = 0;
  for (; x + kLanes <= count; x += kLanes) Store(pixels, target + x);
  if (x < count) {
    const auto kept = std::bit_cast<Pixels>(kLaneIndex < count - x);
    Store((pixels & kept) | (Load(target + x) & ~kept), target + x);
  }
}

CW_PIXEL_LOOP void BlendOver(const Pixel* source, Pixel tint, int count, Pixel* target) {
  Blend(source, tint, count, target, [](Pixels above, Pixels below) {
    if (IsClear(~above & kAlphaBits)) return above;
    const Words through = Spread(~above >> 24);
    return above + Times(below, {through, through});
  });
}

CW_PIXEL_LOOP void BlendAdd(const Pixel* source, Pixel tint, int count, Pixel* target) {
  Blend(source, tint, count, target, [](Pixels above, Pixels below) {
    const auto light = std::bit_cast<Bytes>(above);
    const auto room = std::bit_cast<Bytes>(~below);
    return below + std::bit_cast<Pixels>(light < room ? light : room);
  });
}

}  // namespace cw
