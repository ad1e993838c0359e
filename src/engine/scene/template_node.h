#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cw {

/// One element of a template.
struct TemplateNode {
  struct Attribute {
    std::string name;
    std::string value;
    /// A style may carry attributes that not each of its users reads.
    bool fromStyle = false;
  };

  const std::string* Find(std::string_view name) const;
  /// The empty text for an attribute that is not there.
  std::string_view Text(std::string_view name) const;
  void Set(Attribute attribute);
  void Erase(std::string_view name);

  /// Logs a fault with this element's file and line, and counts it.
  void ReportError(std::string_view message) const;

  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<TemplateNode> children;
  std::shared_ptr<const std::string> file;
  int line = 0;
};

/// The words of a text that spaces separate.
std::vector<std::string_view> SplitWords(std::string_view text);

}  // namespace cw
