/*
 * Cuts an SVG document into bands of rows, each a smaller document for the rasteriser. The
 * constructor parses the text once and walks its tree, handing transforms and stroke settings down
 * through groups, to note where the text of each shape it can measure lies and which rows it may
 * reach. Band then copies the text without the noted shapes whose rows lie outside the band, and
 * BandOfAll narrows the view box to the band's rows. What is not noted stays in every band, so a
 * reader here that gives up costs time and no pixels.
 */
#include "engine/render/svg_bands.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <pugixml.hpp>
#include <sstream>
#include <utility>

namespace cw {
namespace {

constexpr std::string_view kRootTag = "<svg";
// The leading space stops a match inside a longer attribute name, and the opening quote makes the
// match end where the value begins.
constexpr std::string_view kViewBox = R"( viewBox=")";
constexpr double kEverywhere = std::numeric_limits<double>::infinity();
/// Rows beyond a band that a shape may end in and still be kept, for the rasteriser's rounding.
constexpr double kRowsOfSlack = 2;
/// The rasteriser's own limit for miter joins, unless a document sets one.
constexpr double kMiterLimit = 4;

/// x' = a x + c y + e, y' = b x + d y + f, as SVG writes it.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  /// `inner` first, then this.
  Matrix operator*(const Matrix& inner) const {
    // With translate(0, 5) as this and scale(2) as `inner`, d is 2 and f is 5, so y = 3 lands on
    // 11: scaled first, then moved.
    return {a * inner.a + c * inner.b,     b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,     b * inner.c + d * inner.d,
            a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
  }
  double Y(double x, double y) const { return b * x + d * y + f; }
  /// At least the most that it stretches any length.
  double Stretch() const { return std::sqrt(a * a + b * b + c * c + d * d); }
};

/// The view box's rows that a shape reaches.
struct Extent {
  // Starts inside out, so that the first point sets both ends. A shape without points, such as an
  // empty path, stays that way and meets no band.
  double top = kEverywhere;
  double bottom = -kEverywhere;

  void Add(const Matrix& matrix, double x, double y) {
    const double at = matrix.Y(x, y);
    top = std::min(top, at);
    bottom = std::max(bottom, at);
  }
  /// The corners of the square of side `2 * radius` about the point.
  void AddAround(const Matrix& matrix, double x, double y, double radiusX, double radiusY) {
    for (const double dx : {-radiusX, radiusX}) {
      for (const double dy : {-radiusY, radiusY}) Add(matrix, x + dx, y + dy);
    }
  }
};

/// Reads numbers as the rasteriser does: "1.5.5" is two of them, and "-2-3" too.
class Numbers {
 public:
  explicit Numbers(std::string_view text) : text(text) {}

  void SkipSpace() {
    while (at < text.size() && (std::isspace(Char()) != 0 || text[at] == ',')) ++at;
  }
  bool IsDone() {
    SkipSpace();
    return at == text.size();
  }
  bool StartsNumber() {
    SkipSpace();
    return at < text.size() &&
           (std::isdigit(Char()) != 0 || Char() == '-' || Char() == '+' || Char() == '.');
  }
  char Take() { return text[at++]; }

  std::optional<double> Next() {
    if (!StartsNumber()) return std::nullopt;
    const std::size_t start = at;
    if (Char() == '-' || Char() == '+') ++at;
    Digits();
    if (at < text.size() && Char() == '.') {
      ++at;
      Digits();
    }
    // An "e" belongs to the number only if a digit or a sign follows. "2em" therefore reads as 2
    // and leaves "em" for the caller to refuse.
    if (at + 1 < text.size() && (Char() == 'e' || Char() == 'E')) {
      const char after = text[at + 1];
      if (std::isdigit(static_cast<unsigned char>(after)) != 0 || after == '-' || after == '+') {
        at += 2;
        Digits();
      }
    }
    // std::from_chars takes a minus sign but no plus.
    const char* begin = text.data() + start + (text[start] == '+' ? 1 : 0);
    double value = 0;
    const auto [end, error] = std::from_chars(begin, text.data() + at, value);
    // The whole scanned stretch must convert: "1e-" stops short at the 1, a lone "-" has no
    // digits, and "1e999" is out of range. All three give none.
    if (error != std::errc() || end != text.data() + at || !std::isfinite(value)) {
      return std::nullopt;
    }
    return value;
  }

  /// An arc's flag: a lone 0 or 1. One that runs into a number could be read two ways.
  std::optional<double> Flag() {
    SkipSpace();
    if (at >= text.size() || (Char() != '0' && Char() != '1')) return std::nullopt;
    const char flag = Take();
    // An arc that begins "5 5 0 01" is refused at its first flag, which leaves the whole path
    // unmeasured.
    if (at < text.size() && (std::isdigit(Char()) != 0 || Char() == '.')) return std::nullopt;
    return flag == '1' ? 1 : 0;
  }

 private:
  unsigned char Char() const { return static_cast<unsigned char>(text[at]); }
  void Digits() {
    while (at < text.size() && std::isdigit(Char()) != 0) ++at;
  }

  std::string_view text;
  std::size_t at = 0;
};

/// A plain length, perhaps in pixels; none for a percentage or another unit.
std::optional<double> ReadLength(pugi::xml_attribute attribute, double absent = 0) {
  if (!attribute) return absent;
  std::string_view text = attribute.value();
  if (text.ends_with("px")) text.remove_suffix(2);
  Numbers numbers(text);
  const auto value = numbers.Next();
  // The number must be all there is: "50%" reads as 50 with "%" left over, and so gives none. An
  // attribute that is there but empty gives none too, not `absent`.
  return value && numbers.IsDone() ? value : std::nullopt;
}

std::optional<Matrix> ReadTransform(std::string_view text) {
  Matrix matrix;
  std::size_t at = 0;
  while (true) {
    while (at < text.size() &&
           (std::isspace(static_cast<unsigned char>(text[at])) != 0 || text[at] == ',')) {
      ++at;
    }
    if (at == text.size()) return matrix;
    const std::size_t open = text.find('(', at);
    const std::size_t close = text.find(')', at);
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
      return std::nullopt;
    }
    std::string_view name = text.substr(at, open - at);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back())) != 0) {
      name.remove_suffix(1);
    }
    Numbers numbers(text.substr(open + 1, close - open - 1));
    std::vector<double> values;
    while (const auto value = numbers.Next()) values.push_back(*value);
    // The loop above also ends at text that is no number, so what is left tells a full list from a
    // broken one.
    if (!numbers.IsDone()) return std::nullopt;
    const auto given = [&](std::size_t index, double absent) {
      return index < values.size() ? values[index] : absent;
    };
    const std::size_t count = values.size();
    Matrix step;
    if (name == "matrix" && count == 6) {
      step = {values[0], values[1], values[2], values[3], values[4], values[5]};
    } else if (name == "translate" && (count == 1 || count == 2)) {
      step = {1, 0, 0, 1, values[0], given(1, 0)};
    } else if (name == "scale" && (count == 1 || count == 2)) {
      // A single factor serves both axes, whereas a lone translate number moves x only.
      step = {values[0], 0, 0, given(1, values[0]), 0, 0};
    } else if (name == "rotate" && (count == 1 || count == 3)) {
      const double turn = values[0] * std::numbers::pi / 180;
      const double x = given(1, 0);
      const double y = given(2, 0);
      const Matrix spin{std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn), 0, 0};
      // Moves the centre to the origin, turns, and moves it back. For rotate(90 10 0) the point
      // (12, 0) goes to (2, 0), then (0, 2), then (10, 2).
      step = Matrix{1, 0, 0, 1, x, y} * spin * Matrix{1, 0, 0, 1, -x, -y};
    } else if (name == "skewX" && count == 1) {
      step = {1, 0, std::tan(values[0] * std::numbers::pi / 180), 1, 0, 0};
    } else if (name == "skewY" && count == 1) {
      step = {1, std::tan(values[0] * std::numbers::pi / 180), 0, 1, 0, 0};
    } else {
      // One unknown step, or one with a wrong count of numbers, spoils the whole list, since the
      // steps around it would then put the shape in the wrong place.
      return std::nullopt;
    }
    // Steps multiply in the order written, so the last one listed is the first to act on a point.
    matrix = matrix * step;
    at = close + 1;
  }
}

/// How many numbers each command of a path takes.
std::optional<int> ArgumentCount(char command) {
  switch (std::tolower(static_cast<unsigned char>(command))) {
    case 'm':
    case 'l':
    case 't':
      return 2;
    case 'h':
    case 'v':
      return 1;
    case 'c':
      return 6;
    case 's':
    case 'q':
      return 4;
    case 'a':
      return 7;
    case 'z':
      return 0;
    default:
      return std::nullopt;
  }
}

/// Every point that a path's outline may pass through lies within the extent: curves within
/// their control points, and an arc within its ellipse's width of its start.
class PathReach {
 public:
  // Keeps references to both, so they must outlive the reader. The results go straight into
  // `extent`, which holds only part of the path if Read fails.
  PathReach(const Matrix& matrix, Extent& extent) : matrix(matrix), extent(extent) {}

  bool Read(std::string_view data) {
    Numbers numbers(data);
    char command = 0;
    std::array<double, 7> values{};
    int count = 0;
    int needed = 0;
    while (!numbers.IsDone()) {
      if (!numbers.StartsNumber()) {
        // A new command may not cut short the numbers of the one before.
        if (count != 0) return false;
        command = numbers.Take();
        const auto arguments = ArgumentCount(command);
        if (!arguments) return false;
        needed = *arguments;
        // Apply runs once a command's last number is in, which never comes for a command that
        // takes none, so closing happens here.
        if (needed == 0) Close();
        continue;
      }
      // Refuses numbers before the first command, and numbers after a close.
      if (needed == 0) return false;
      // Flags need their own reader because Next would take "01" as one number. They are the
      // fourth and fifth of an arc's seven.
      const bool isFlag = (command == 'a' || command == 'A') && (count == 3 || count == 4);
      const auto value = isFlag ? numbers.Flag() : numbers.Next();
      if (!value) return false;
      values[count++] = *value;
      if (count < needed) continue;
      Apply(command, values);
      // The command stays in force, so its numbers may repeat without the letter. After a move the
      // further pairs are lines: "M0 0 10 5" moves to (0, 0) and draws to (10, 5), and a later
      // close still returns to (0, 0).
      count = 0;
      if (command == 'M') command = 'L';
      if (command == 'm') command = 'l';
    }
    // Data that ends in the middle of a command's numbers is refused; empty data is accepted and
    // reaches nothing.
    return count == 0;
  }

 private:
  void Apply(char command, const std::array<double, 7>& v) {
    const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
    // Taken before the point moves, because all the coordinates of one relative command count from
    // where it began.
    const double baseX = relative ? x : 0;
    const double baseY = relative ? y : 0;
    switch (std::tolower(static_cast<unsigned char>(command))) {
      case 'm':
        MoveTo(baseX + v[0], baseY + v[1]);
        // Read after the move, when x and y are absolute even for a relative command.
        startX = x;
        startY = y;
        break;
      case 'l':
      case 't':
        MoveTo(baseX + v[0], baseY + v[1]);
        break;
      case 'h':
        MoveTo(baseX + v[0], y);
        break;
      case 'v':
        MoveTo(x, baseY + v[0]);
        break;
      case 'c':
        extent.Add(matrix, baseX + v[0], baseY + v[1]);
        extent.Add(matrix, baseX + v[2], baseY + v[3]);
        MoveTo(baseX + v[4], baseY + v[5]);
        break;
      case 's':
      case 'q':
        extent.Add(matrix, baseX + v[0], baseY + v[1]);
        MoveTo(baseX + v[2], baseY + v[3]);
        break;
      case 'a':
        // The arc's turn and its two flags are left out: the bound in ArcTo holds for whichever
        // way the ellipse lies and whichever side is drawn.
        ArcTo(std::abs(v[0]), std::abs(v[1]), baseX + v[5], baseY + v[6]);
        break;
      default:
        break;
    }
  }

  void MoveTo(double toX, double toY) {
    x = toX;
    y = toY;
    extent.Add(matrix, x, y);
  }

  void ArcTo(double radiusX, double radiusY, double toX, double toY) {
    const double least = std::min(radiusX, radiusY);
    // An arc with a zero radius is a straight line, for which the two ends are enough. The test
    // also keeps the division below from a zero divisor.
    if (least > 0) {
      // Radii too short for the chord are lengthened until they span it.
      const double halfChord = std::hypot(toX - x, toY - y) / 2;
      // No two points of an ellipse are further apart than twice its longer radius. Radii of 5
      // between points 20 apart have a half chord of 10, so they double to 10 and the width is 20.
      const double width = 2 * std::max(radiusX, radiusY) * std::max(1.0, halfChord / least);
      extent.AddAround(matrix, x, y, width, width);
    }
    MoveTo(toX, toY);
  }

  void Close() {
    // Adds nothing to the extent, since the start went in with its move. Relative commands that
    // follow count from here.
    x = startX;
    y = startY;
  }

  const Matrix& matrix;
  Extent& extent;
  double x = 0;
  double y = 0;
  double startX = 0;
  double startY = 0;
};

bool ReadPoints(std::string_view text, const Matrix& matrix, Extent& extent) {
  Numbers numbers(text);
  while (!numbers.IsDone()) {
    const auto x = numbers.Next();
    const auto y = numbers.Next();
    // An odd count of numbers leaves the last x without its y, and the list is refused.
    if (!x || !y) return false;
    extent.Add(matrix, *x, *y);
  }
  return true;
}

/// The four lengths that a rectangle, an ellipse or a line is given by, in the order named; none if
/// any of them cannot be read.
std::optional<std::array<double, 4>> ReadLengths(pugi::xml_node shape,
                                                 const std::array<const char*, 4>& attributes) {
  std::array<double, 4> lengths{};
  for (std::size_t i = 0; i < attributes.size(); ++i) {
    // A missing attribute counts as 0 and does not fail; only one that is there and cannot be read
    // does.
    const auto length = ReadLength(shape.attribute(attributes[i]));
    if (!length) return std::nullopt;
    lengths[i] = *length;
  }
  return lengths;
}

/// The extent of a shape's outline, without its stroke; none if it cannot be told.
std::optional<Extent> OutlineExtent(pugi::xml_node shape, const Matrix& matrix) {
  Extent extent;
  const std::string_view name = shape.name();
  if (name == "path") {
    if (!PathReach(matrix, extent).Read(shape.attribute("d").value())) return std::nullopt;
  } else if (name == "polygon" || name == "polyline") {
    if (!ReadPoints(shape.attribute("points").value(), matrix, extent)) return std::nullopt;
  } else if (name == "rect") {
    const auto lengths = ReadLengths(shape, {"x", "y", "width", "height"});
    if (!lengths) return std::nullopt;
    const auto [x, y, width, height] = *lengths;
    // AddAround wants a centre and half sizes: y = 10 with a height of 20 becomes 20 and 10, which
    // reaches from 10 to 30. Rounded corners stay within that.
    extent.AddAround(matrix, x + width / 2, y + height / 2, std::abs(width) / 2,
                     std::abs(height) / 2);
  } else if (name == "circle" || name == "ellipse") {
    const bool isCircle = name == "circle";
    const auto lengths =
        ReadLengths(shape, {"cx", "cy", isCircle ? "r" : "rx", isCircle ? "r" : "ry"});
    if (!lengths) return std::nullopt;
    const auto [x, y, radiusX, radiusY] = *lengths;
    extent.AddAround(matrix, x, y, std::abs(radiusX), std::abs(radiusY));
  } else if (name == "line") {
    const auto lengths = ReadLengths(shape, {"x1", "y1", "x2", "y2"});
    if (!lengths) return std::nullopt;
    const auto [x1, y1, x2, y2] = *lengths;
    extent.Add(matrix, x1, y1);
    extent.Add(matrix, x2, y2);
  } else {
    return std::nullopt;
  }
  return extent;
}

// The names that OutlineExtent has a branch for, so change both together. A name missing from
// either one is never measured, and its elements stay in every band.
bool IsShape(std::string_view name) {
  constexpr std::array<std::string_view, 7> kShapes{"path", "rect",     "circle", "ellipse",
                                                    "line", "polyline", "polygon"};
  return std::ranges::find(kShapes, name) != kShapes.end();
}

/// Just past the end of the childless element whose name starts at `at`.
std::size_t ElementEnd(std::string_view svg, std::size_t at) {
  char quote = 0;
  for (; at < svg.size(); ++at) {
    const char c = svg[at];
    // Within quotes only the same quote counts, so the ">" in id="a>b" does not end the tag.
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return at + 1;
    }
  }
  return std::string_view::npos;
}

/// What a group hands down to its children.
struct Inherited {
  Matrix matrix;
  double strokeWidth = 1;
  double miterLimit = kMiterLimit;
};

/// The view box, as x, y, width and height.
std::optional<std::array<double, 4>> ReadViewBox(std::string_view text) {
  Numbers numbers(text);
  std::array<double, 4> box{};
  for (double& value : box) {
    const auto read = numbers.Next();
    if (!read) return std::nullopt;
    value = *read;
  }
  // The constructor divides by the width and the height, so neither may be zero.
  if (!numbers.IsDone() || box[2] <= 0 || box[3] <= 0) return std::nullopt;
  return box;
}

// Walks the tree in document order and notes each shape it can measure. The shapes therefore come
// out sorted by their place in the text and without overlap, which Band relies on to copy the text
// in one pass.
class Survey {
 public:
  Survey(std::string_view svg, double rowsPerUnit, double reachPerUnit, double topOfBox)
      : svg(svg), rowsPerUnit(rowsPerUnit), reachPerUnit(reachPerUnit), topOfBox(topOfBox) {}

  void Children(pugi::xml_node parent, const Inherited& inherited) {
    for (const pugi::xml_node child : parent.children()) {
      if (child.type() == pugi::node_element) Element(child, inherited);
    }
  }

  std::vector<SvgBands::Shape> shapes;

 private:
  // Takes its settings by value: changes reach the children of this element but not its siblings.
  // Each early return leaves the element unnoted, and with a group everything in it.
  void Element(pugi::xml_node element, Inherited inherited) {
    const std::string_view name = element.name();
    // A style can change anything below it; other elements are kept whole, as they are.
    if (element.attribute("style") || !(name == "g" || IsShape(name))) return;
    if (const auto transform = element.attribute("transform")) {
      const auto matrix = ReadTransform(transform.value());
      if (!matrix) return;
      // The element's own transform acts first and those of the groups around it after, so the
      // inherited matrix stands on the left.
      inherited.matrix = inherited.matrix * *matrix;
    }
    const auto strokeWidth = ReadLength(element.attribute("stroke-width"), inherited.strokeWidth);
    const auto miterLimit =
        ReadLength(element.attribute("stroke-miterlimit"), inherited.miterLimit);
    if (!strokeWidth || !miterLimit) return;
    // Whether the shape has a stroke at all is not looked at. Counting one that is not painted
    // only makes the reach larger than it need be.
    inherited.strokeWidth = std::abs(*strokeWidth);
    // A limit below 1 would pull the reach in to less than half the stroke's width.
    inherited.miterLimit = std::max(std::abs(*miterLimit), 1.0);
    if (name == "g") return Children(element, inherited);
    // ElementEnd stops at the first ">" outside quotes, which for a shape with children would be
    // far short of its end.
    if (element.first_child()) return;

    const auto outline = OutlineExtent(element, inherited.matrix);
    // The offset is that of the element's name, so the tag opens one character earlier. The test
    // for "<" below confirms that the offset fits this text.
    const auto begin = static_cast<std::size_t>(element.offset_debug());
    const std::size_t end = ElementEnd(svg, begin);
    if (!outline || begin == 0 || svg[begin - 1] != '<' || end == std::string_view::npos) return;
    // A stroke reaches half its width out, and a miter join as far as its limit.
    const double stroke = inherited.strokeWidth * inherited.miterLimit / 2 *
                          inherited.matrix.Stretch() * reachPerUnit;
    // With 2 rows to a unit, a box that starts at 0, no transform, a stroke of 2 and a miter limit
    // of 4, an outline from 10 to 20 has a stroke reach of 2 * 4 / 2 * 1.41 * 2, about 11.3 rows.
    // It is noted as reaching from row 8.7 to row 51.3.
    shapes.push_back({begin - 1, end, (outline->top - topOfBox) * rowsPerUnit - stroke,
                      (outline->bottom - topOfBox) * rowsPerUnit + stroke});
  }

  std::string_view svg;
  double rowsPerUnit;
  double reachPerUnit;
  double topOfBox;
};

}  // namespace

SvgBands::SvgBands(std::string_view svg, int width, int height)
    : svg(svg), width(width), height(height) {
  pugi::xml_document document;
  // Each return from here on leaves `shapes` empty, and Band then gives the same as BandOfAll. The
  // parser works on a copy, so `svg` stays as it was for Band to cut.
  if (!document.load_buffer(svg.data(), svg.size())) return;
  const pugi::xml_node root = document.first_child();
  // A style element anywhere may change any shape, so a single one rules out measuring.
  if (std::string_view(root.name()) != "svg" || root.attribute("transform") ||
      root.attribute("style") || document.find_node([](pugi::xml_node node) {
        return std::string_view(node.name()) == "style";
      })) {
    return;
  }
  const auto box = ReadViewBox(root.attribute("viewBox").value());
  if (!box) return;
  const double rowsPerUnit = height / (*box)[3];
  const double columnsPerUnit = width / (*box)[2];
  // Positions need only the scale of the rows. A stroke's reach takes the larger of the two
  // scales, so that it is not too small when the picture is stretched more in one direction.
  Survey survey(svg, rowsPerUnit, std::max(rowsPerUnit, columnsPerUnit), (*box)[1]);
  const auto strokeWidth = ReadLength(root.attribute("stroke-width"), 1);
  const auto miterLimit = ReadLength(root.attribute("stroke-miterlimit"), kMiterLimit);
  if (!strokeWidth || !miterLimit) return;
  // The root is read like a group, but with no matrix of its own, as one with a transform was
  // turned away above.
  survey.Children(root, {{}, std::abs(*strokeWidth), std::max(std::abs(*miterLimit), 1.0)});
  shapes = std::move(survey.shapes);
}

std::optional<std::string> SvgBands::Band(int first, int rows) const {
  // A band of 64 rows from row 64 keeps the shapes that touch 62 to 130.
  const double top = first - kRowsOfSlack;
  const double bottom = first + rows + kRowsOfSlack;
  std::string kept;
  kept.reserve(svg.size());
  std::size_t from = 0;
  for (const Shape& shape : shapes) {
    // A kept shape is not copied yet: `from` stays put, and its text goes along with the next
    // piece. If only a shape at 30 to 50 of 100 characters is dropped, the pieces are 0 to 30 and
    // 50 to 100.
    if (shape.bottom >= top && shape.top <= bottom) continue;
    kept.append(svg.substr(from, shape.begin - from));
    from = shape.end;
  }
  kept.append(svg.substr(from));
  return BandOfAll(kept, width, height, first, rows);
}

std::optional<std::string> SvgBands::BandOfAll(std::string_view svg, int width, int height,
                                               int first, int rows) {
  const std::size_t start = svg.find(kViewBox);
  // The view box has to be in the first tag; one found after the first ">" belongs to some other
  // element.
  if (start == std::string_view::npos || start > svg.find('>')) return std::nullopt;
  const std::size_t valueStart = start + kViewBox.size();
  const std::size_t valueEnd = svg.find('"', valueStart);
  std::string value(svg.substr(valueStart, valueEnd - valueStart));
  // SVG allows commas between the numbers, but reading from a stream would stop at one.
  std::ranges::replace(value, ',', ' ');
  std::istringstream in(value);
  double x = 0;
  double y = 0;
  double boxWidth = 0;
  double boxHeight = 0;
  if (!(in >> x >> y >> boxWidth >> boxHeight)) return std::nullopt;
  // A box 100 high drawn at 200 rows has 0.5 units to a row, so 20 rows from row 50 start 25 units
  // further down and are 10 units high. The closing quote comes back with the tail from
  // `valueEnd`.
  const double unitsPerRow = boxHeight / height;
  const std::string narrowed =
      fmt::format("{}{}{} {} {} {}{}", svg.substr(0, start), kViewBox, x, y + first * unitsPerRow,
                  boxWidth, rows * unitsPerRow, svg.substr(valueEnd));
  // As tall as the band, not the picture, which keeps the scale that the narrowed box was worked
  // out for.
  return Sized(narrowed, width, rows);
}

std::string SvgBands::Sized(std::string_view svg, int width, int height) {
  // Replaces the first characters without looking at them, so the text must begin with the root's
  // tag. A root with a width or height of its own would end up with two.
  return fmt::format(R"({} width="{}" height="{}"{})", kRootTag, width, height,
                     svg.substr(kRootTag.size()));
}

}  // namespace cw
