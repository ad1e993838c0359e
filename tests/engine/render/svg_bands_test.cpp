#include "engine/render/svg_bands.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "engine/data/assets.h"
#include "engine/render/bitmap.h"
#include "support/test_host.h"

namespace cw {
namespace {

/// A document that stretches to any size, as a picture keeps it.
std::string Stretchable(std::string_view svg) {
  pugi::xml_document document;
  EXPECT_TRUE(document.load_buffer(svg.data(), svg.size()));
  pugi::xml_node root = document.child("svg");
  if (!root.attribute("viewBox")) {
    root.append_attribute("viewBox") =
        fmt::format("0 0 {} {}", root.attribute("width").value(), root.attribute("height").value())
            .c_str();
  }
  for (const char* name : {"width", "height", "preserveAspectRatio"}) root.remove_attribute(name);
  root.append_attribute("preserveAspectRatio") = "none";
  std::ostringstream out;
  root.print(out, "", pugi::format_raw);
  return std::move(out).str();
}

/// Each band of the document, with only the shapes that reach it, has the pixels that it has
/// with all of them. Returns the share of the shapes' text left out, over all bands.
double ExpectBandsAsWithEveryShape(std::string_view svg, int width, int height, int rows) {
  const SvgBands bands(svg, width, height);
  double left = 0;
  int count = 0;
  for (int first = 0; first < height; first += rows, ++count) {
    const int band = std::min(rows, height - first);
    const auto some = bands.Band(first, band);
    const auto all = SvgBands::BandOfAll(svg, width, height, first, band);
    if (!some || !all) {
      ADD_FAILURE() << "no band from row " << first;
      return 0;
    }
    const auto pixels = Bitmap::FromSvg(*some);
    const auto expected = Bitmap::FromSvg(*all);
    EXPECT_TRUE(pixels && expected && *pixels == *expected) << "rows from " << first;
    left += 1 - static_cast<double>(some->size()) / all->size();
  }
  return left / count;
}

TEST(SvgBandsTest, ABandLeavesOutOnlyShapesThatAddNothingToIt) {
  const TestHost host;
  // Strokes and miters that reach past their shapes, arcs whose radii must grow to span their
  // chord, curves whose control points reach further than their ends, transforms of every kind,
  // and things whose reach is not told, all in a view box that does not start at 0.
  const std::string svg = Stretchable(R"svg(<svg width="200" height="400" viewBox="-20 100 100 200"
      stroke-linejoin="miter">
    <g transform="translate(0 10) rotate(30 0 150)" stroke-width="3">
      <path d="M0 120h40v8z m5 20 l10 0 0 10z" fill="#f00" stroke="#000"/>
      <path d="M10 160c0 -40 30 40 30 0S50 200 60 170q5-5 10 0t10 0" fill="none" stroke="#00f"/>
    </g>
    <path d="M-10 200a1 1 0 0 1 40 0A5 20 30 1 0 60 220" fill="none" stroke="#0f0"
        stroke-width="6" stroke-miterlimit="8"/>
    <g transform="matrix(1 0.2 -0.3 1 5 -10) scale(0.9 1.2) skewX(10)">
      <circle cx="30" cy="180" r="12" fill="#ff0"/>
      <ellipse cx="50" cy="230" rx="20" ry="6" fill="#0ff" stroke="#f0f" stroke-width="4"/>
      <rect x="-5" y="250" width="30" height="8" fill="#888"/>
    </g>
    <path d="M0 200C0 140 40 140 40 200" fill="#f00" stroke="none"/>
    <path d="M-10 250a1 1 0 0 1 40 0z" fill="#0f0" stroke="none"/>
    <path d="M0 280h30v10z m0 -60h30v6h-30z" fill="#f00"/>
    <g transform="skewY(25)"><rect x="60" y="150" width="15" height="5" fill="#00f"/></g>
    <polygon points="0,270 20,290 -10,295" fill="#f80" stroke="#000" stroke-width="10"/>
    <polyline points="40 275 70 280 50 298" fill="none" stroke="#08f" stroke-width="2"/>
    <line x1="-20" y1="110" x2="80" y2="112" stroke="#000" stroke-width="2"/>
    <circle cx="60" cy="140" r="10%" fill="#0f0"/>
    <path d="M0 260 L20 262.5.5 263e0" stroke="#000"/>
    <path style="stroke-width:20" d="M0 150h60" stroke="#000"/>
  </svg>)svg");
  EXPECT_GT(ExpectBandsAsWithEveryShape(svg, 200, 400, 9), 0.3);
  // Wider than tall, so that a stroke is wider in rows than its width in the view box says.
  ExpectBandsAsWithEveryShape(svg, 900, 90, 13);
}

TEST(SvgBandsTest, TheGamesLargestPicturesBandAsWithEveryShape) {
  const TestHost host;
  for (const char* name : {"Wall_Palace", "WorldMap_Main_2", "Bingo_Cabinet", "Ui_Rays"}) {
    const auto file = Assets::Current().FindByName(name, ".svg");
    ASSERT_TRUE(file) << name;
    const std::string svg = Stretchable(Assets::Current().ReadText(*file).value_or(""));
    EXPECT_GT(ExpectBandsAsWithEveryShape(svg, 750, 1188, 87), 0.3) << name;
  }
}

}  // namespace
}  // namespace cw
