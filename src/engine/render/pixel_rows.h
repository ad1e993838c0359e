#pragma once

#include "engine/base/geometry.h"
#include "engine/render/bitmap.h"

namespace cw {

// The blitter's inner loops. They take eight pixels at a time, so every row given to them must be
// followed by `Bitmap::kSparePixels` that they may touch.

/// Filters `count` pixels out of `source`, at `from + step * begin`, `from + step * (begin + 1)`
/// and so on, where whole coordinates are pixel centres. Positions are held within `limits`.
void SampleLine(const Bitmap& source, const Rect& limits, Vec2 from, Vec2 step, int begin,
                int count, Pixel* out);
/// Likewise along one row, from `from + step * begin` on.
void SampleRow(const Pixel* row, float first, float last, float from, float step, int begin,
               int count, Pixel* out);
/// `weight` is the share of `lower`, in 256ths.
void MixRows(const Pixel* upper, const Pixel* lower, int weight, int count, Pixel* out);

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

}  // namespace cw
