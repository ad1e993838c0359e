#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/template_node.h"

namespace cw {

/// Reads template files and resolves their styles, pieces and includes, once for each file.
class TemplateLibrary {
 public:
  static TemplateLibrary& Current();

  /// Reads everything in "Styles" and "Pieces".
  TemplateLibrary();

  /// A tree of plain elements. Null, with the fault reported, for a missing or malformed file.
  std::shared_ptr<const TemplateNode> Load(std::string_view path);

  /// A palette name, or "#RRGGBB[AA]".
  std::optional<Color> ParseColor(std::string_view text) const;

 private:
  /// A style's name and the element it is for; either may be empty.
  using StyleKey = std::pair<std::string, std::string>;

  void Define(TemplateNode definition);
  void Expand(TemplateNode& node, int nesting);
  void ExpandPiece(TemplateNode& node, const TemplateNode& piece, int nesting);
  void ExpandInclude(TemplateNode& node);
  void ApplyStyles(TemplateNode& node, std::string_view names, int nesting) const;
  void ApplyStyle(TemplateNode& node, const TemplateNode& style, int nesting) const;
  const TemplateNode* FindStyle(std::string_view name, std::string_view tag) const;

  std::map<std::string, Color, std::less<>> colors;
  std::map<StyleKey, TemplateNode> styles;
  std::map<std::string, TemplateNode, std::less<>> pieces;
  std::map<std::string, std::shared_ptr<const TemplateNode>, std::less<>> templates;
};

}  // namespace cw
