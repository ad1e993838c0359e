/*
 * Keeps an element's attributes in a plain list that is searched by name. `Set` erases before it
 * appends, so a name occurs once at most and a replaced attribute moves to the end. A pointer from
 * `Find` holds only until the list changes.
 */
#include "engine/scene/template_node.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/data/assets.h"

namespace cw {

const std::string* TemplateNode::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found != attributes.end() ? &found->value : nullptr;
}

// A missing and an empty attribute look alike here; `Find` tells them apart.
std::string_view TemplateNode::Text(std::string_view name) const {
  const std::string* value = Find(name);
  return value != nullptr ? std::string_view(*value) : std::string_view();
}

void TemplateNode::Set(Attribute attribute) {
  Erase(attribute.name);
  attributes.push_back(std::move(attribute));
}

void TemplateNode::Erase(std::string_view name) {
  std::erase_if(attributes, [name](const Attribute& attribute) { return attribute.name == name; });
}

void TemplateNode::ReportError(std::string_view message) const {
  Assets::Current().ReportMalformed(*file, fmt::format("line {}: <{}>: {}", line, tag, message));
}

// The words point into `text`, which must outlive them. Only the space separates, and runs of
// spaces yield no empty words.
std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t begin = text.find_first_not_of(' '); begin != std::string_view::npos;) {
    const std::size_t end = text.find(' ', begin);
    words.push_back(text.substr(begin, end - begin));
    begin = text.find_first_not_of(' ', end);
  }
  return words;
}

}  // namespace cw
