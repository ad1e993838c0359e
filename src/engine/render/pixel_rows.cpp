#include "engine/render/pixel_rows.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

// On x86-64 the loops are built twice, for machines with AVX2 and for the rest, and the program
// picks one as it starts. The results are the same to the bit. Clang refuses the eight-pixel
// vectors that the helpers pass in the build without AVX, so with clang (the fuzzing build) the
// loops are built once, for the baseline.
#if defined(__x86_64__) && !defined(__clang__)
#define CW_PIXEL_SETS 2
#include <immintrin.h>
#else
#define CW_PIXEL_SETS 1
#endif

// The helpers are always inlined into the loops, so that no vector crosses a call.
#define CW_INLINE [[gnu::always_inline]] inline

#if CW_PIXEL_SETS == 2
#pragma GCC push_options
#pragma GCC target("avx2")
#define CW_PIXEL_SET avx2
#define CW_PIXEL_AVX2 1
#include "engine/render/pixel_loops.inc"
#undef CW_PIXEL_SET
#undef CW_PIXEL_AVX2
#pragma GCC pop_options
#endif

#define CW_PIXEL_SET baseline
#define CW_PIXEL_AVX2 0
#include "engine/render/pixel_loops.inc"

namespace cw {
namespace {

#if CW_PIXEL_SETS == 2
const bool kHasAvx2 = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}();
#endif

}  // namespace

const bool kCanPrefetchToWrite = [] {
#if CW_PREFETCH_TO_WRITE
  __builtin_cpu_init();
  return __builtin_cpu_supports("prfchw") != 0;
#else
  return false;
#endif
}();

namespace {

#define CW_PIXEL_LOOPS(set)                                                                     \
  PixelLoops {                                                                                  \
    set::SampleLine, set::PlaceRow, set::SampleRow, set::MixRows, set::FillRow, set::BlendOver, \
        set::BlendAdd, set::MixOver, set::MixAdd                                                \
  }

}  // namespace

const PixelLoops& ChosenLoops() {
  static constexpr PixelLoops kBaseline = CW_PIXEL_LOOPS(baseline);
#if CW_PIXEL_SETS == 2
  static constexpr PixelLoops kAvx2 = CW_PIXEL_LOOPS(avx2);
  if (kHasAvx2) return kAvx2;
#endif
  return kBaseline;
}

void SampleLine(const Bitmap& source, const Rect& limits, Vec2 from, Vec2 step, int begin,
                int count, Pixel* out) {
  ChosenLoops().sampleLine(source, limits, from, step, begin, count, out);
}

void PlaceRow(float first, float last, float from, float step, int begin, int count,
              std::int32_t* places) {
  ChosenLoops().placeRow(first, last, from, step, begin, count, places);
}

void SampleRow(const Pixel* row, const std::int32_t* places, bool mirrored, int count, Pixel* out) {
  ChosenLoops().sampleRow(row, places, mirrored, count, out);
}

void MixRows(const Pixel* upper, const Pixel* lower, int weight, int count, Pixel* out) {
  ChosenLoops().mixRows(upper, lower, weight, count, out);
}

void FillRow(Pixel pixel, int count, Pixel* target) { ChosenLoops().fillRow(pixel, count, target); }

void BlendOver(const Pixel* source, Pixel tint, int count, Pixel* target) {
  ChosenLoops().blendOver(source, tint, count, target);
}

void BlendAdd(const Pixel* source, Pixel tint, int count, Pixel* target) {
  ChosenLoops().blendAdd(source, tint, count, target);
}

void MixOver(const Pixel* upper, const Pixel* lower, int weight, Pixel tint, int count,
             Pixel* target) {
  ChosenLoops().mixOver(upper, lower, weight, tint, count, target);
}

void MixAdd(const Pixel* upper, const Pixel* lower, int weight, Pixel tint, int count,
            Pixel* target) {
  ChosenLoops().mixAdd(upper, lower, weight, tint, count, target);
}

}  // namespace cw
