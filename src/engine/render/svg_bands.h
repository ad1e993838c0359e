#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cw {

/// A picture's document cut into bands of rows, each of which the rasteriser reads as a document
/// of its own. It reads the whole of what it is given, so a band holds only the shapes that may
/// reach its rows; the others would add nothing to its pixels but their cost.
///
/// The document is one that stretches to any size: its root has a view box, and no size of its
/// own. A shape is kept in every band if its reach cannot be told, such as a length in units or a
/// transform beyond the plain ones.
class SvgBands {
 public:
  /// Holds on to `svg`, which must outlive it.
  SvgBands(std::string_view svg, int width, int height);

  /// The document of `rows` rows from `first`, at the whole picture's width; none if the view box
  /// cannot be read.
  std::optional<std::string> Band(int first, int rows) const;

  /// The same with every shape, as the rasteriser would see it without this.
  static std::optional<std::string> BandOfAll(std::string_view svg, int width, int height,
                                              int first, int rows);
  /// The whole document, rasterised at `width` by `height`.
  static std::string Sized(std::string_view svg, int width, int height);

  /// A shape's text in the document, and the rows that its ink may reach.
  struct Shape {
    std::size_t begin = 0;
    std::size_t end = 0;
    double top = 0;
    double bottom = 0;
  };

 private:
  std::string_view svg;
  int width;
  int height;
  std::vector<Shape> shapes;
};

}  // namespace cw
