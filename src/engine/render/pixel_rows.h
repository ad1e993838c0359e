#pragma once

#include <cstdint>

#include "engine/base/geometry.h"
#include "engine/render/bitmap.h"

namespace cw {

// The blitter's inner loops. They take eight pixels at a time, so every row that they read, and
// every row of their own making that they write, must be followed by `Bitmap::kSparePixels` that
// they may touch. Of a target that they lay pixels on they touch none past `count`.

/// Filters `count` pixels out of `source`, at `from + step * begin`, `from + step * (begin + 1)`
/// and so on, where whole coordinates are pixel centres. Positions are held within `limits`.
void SampleLine(const Bitmap& source, const Rect& limits, Vec2 from, Vec2 step, int begin,
                int count, Pixel* out);
/// Works out where `SampleRow` takes `count` pixels along a row: at `from + step * begin`,
/// `from + step * (begin + 1)` and so on, held within `first` and `last`. A blit stretches each of
/// its source rows alike, so this is done once for them all. `places` gets, for each eight pixels,
/// eight source columns and then eight shares of their right neighbours.
void PlaceRow(float first, float last, float from, float step, int begin, int count,
              std::int32_t* places);
/// Filters `count` pixels out of `row` at the `places` that `PlaceRow` gave; they go down the row
/// if it is `mirrored`.
void SampleRow(const Pixel* row, const std::int32_t* places, bool mirrored, int count, Pixel* out);
/// `weight` is the share of `lower`, in 256ths.
void MixRows(const Pixel* upper, const Pixel* lower, int weight, int count, Pixel* out);

/// Gives `ask` the start of each line of memory that `count` pixels from `from` lie in.
template <class Ask>
inline void EachLineOf(const Pixel* from, int count, Ask ask) {
  constexpr int kLine = 64;
  const auto* at = reinterpret_cast<const char*>(from);
  const auto* end = reinterpret_cast<const char*>(from + count);
  for (; at < end; at += kLine) ask(at);
  ask(end - 1);
}

/// Asks for the memory of `count` pixels from `from` ahead of their use. A frame begins with the
/// caches cold, and each row of a blit or a copy would otherwise wait for its first pixels.
inline void Prefetch(const Pixel* from, int count) {
  EachLineOf(from, count, [](const char* at) { __builtin_prefetch(at); });
}

/// Whether this build asks for memory about to be written (PREFETCHW) where the processor has it:
/// with GCC on x86-64, which can tell whether it does.
#if defined(__x86_64__) && !defined(__clang__)
#define CW_PREFETCH_TO_WRITE 1
#else
#define CW_PREFETCH_TO_WRITE 0
#endif

/// Whether the processor can be asked for memory that is about to be written, in this build.
extern const bool kCanPrefetchToWrite;

/// `Prefetch` for pixels about to be written: asked for as this processor's own, so that the
/// write need not first take them from another's cache, such as the display's, which reads the
/// window's pixels after each frame.
inline void PrefetchToWrite(const Pixel* from, int count) {
#if CW_PREFETCH_TO_WRITE
  if (kCanPrefetchToWrite) {
    return EachLineOf(from, count, [](const char* at) {
      asm volatile("prefetchw %0" : : "m"(*at));
    });
  }
#endif
  Prefetch(from, count);
}

/// Sets `count` pixels of `target` to `pixel`, and leaves those after them as they are.
void FillRow(Pixel pixel, int count, Pixel* target);
/// Lays `source`, multiplied by `tint`, over `target`.
void BlendOver(const Pixel* source, Pixel tint, int count, Pixel* target);
/// Adds the light of `source`, multiplied by `tint`, to `target`.
void BlendAdd(const Pixel* source, Pixel tint, int count, Pixel* target);

/// What `MixRows` and then `BlendOver` or `BlendAdd` give, without the mixed row between them.
void MixOver(const Pixel* upper, const Pixel* lower, int weight, Pixel tint, int count,
             Pixel* target);
void MixAdd(const Pixel* upper, const Pixel* lower, int weight, Pixel tint, int count,
            Pixel* target);

/// The loops above as built for this processor, for a caller that takes them many times a frame:
/// each function above looks them up on every call.
struct PixelLoops {
  decltype(&SampleLine) sampleLine;
  decltype(&PlaceRow) placeRow;
  decltype(&SampleRow) sampleRow;
  decltype(&MixRows) mixRows;
  decltype(&FillRow) fillRow;
  decltype(&BlendOver) blendOver;
  decltype(&BlendAdd) blendAdd;
  decltype(&MixOver) mixOver;
  decltype(&MixAdd) mixAdd;
};
const PixelLoops& ChosenLoops();

}  // namespace cw
