/*
 * Turns XML files into trees of plain elements. The constructor collects colours, styles and
 * pieces; `Load` then reads a template, expands it in place and caches the result, which its users
 * share and must not change. `Expand` fills in styles first, then either swaps the node for a
 * piece's body and expands that, or drops and expands the children and merges an include. Includes
 * go back through `Load`, so an included tree arrives already expanded.
 */
#include "engine/scene/template_library.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/base/per_run.h"
#include "engine/data/assets.h"

namespace cw {
namespace {

/// Deeper than this, a piece or style can only be using itself.
constexpr int kMaxNesting = 24;

/// Marks the root of a piece that is named like its element, so that it is not expanded again.
constexpr char kPlainElement = '.';

class XmlReader {
 public:
  explicit XmlReader(const std::string& fileName)
      : file(std::make_shared<const std::string>(fileName)),
        text(Assets::Current().ReadText(fileName).value_or("")) {}

  // A file that cannot be read has become empty text, which pugixml rejects, so it too is reported
  // here. `Convert` copies every string, because the document dies on return.
  std::optional<TemplateNode> Read() {
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size());
    if (result) return Convert(document.document_element());
    Assets::Current().ReportMalformed(
        *file, fmt::format("line {}: {}", LineAt(result.offset), result.description()));
    return std::nullopt;
  }

 private:
  TemplateNode Convert(const pugi::xml_node& element) {
    TemplateNode node{.tag = element.name(), .file = file, .line = LineAt(element.offset_debug())};
    for (const auto& attribute : element.attributes()) {
      node.Set({attribute.name(), attribute.value()});
    }
    for (const auto& child : element.children()) {
      // Text and comments between the elements are left out.
      if (child.type() == pugi::node_element) node.children.push_back(Convert(child));
    }
    return node;
  }

  /// Offsets come in rising order.
  int LineAt(std::ptrdiff_t offset) {
    // Counts only the newlines since the last call, so a file is scanned once. In a text with a
    // newline at index 3, going from offset 1 to 5 raises the line from 1 to 2. An offset behind
    // `counted` gives the current line.
    offset = std::clamp(offset, counted, std::ssize(text));
    line += static_cast<int>(std::count(text.begin() + counted, text.begin() + offset, '\n'));
    counted = offset;
    return line;
  }

  std::shared_ptr<const std::string> file;
  std::string text;
  std::ptrdiff_t counted = 0;
  int line = 1;
};

// Whatever is neither empty nor "false" is true, even "0".
bool IsTrue(std::string_view text) { return !text.empty() && text != "false"; }

bool IsDropped(const TemplateNode& node) {
  const std::string* condition = node.Find("if");
  // An empty `if` drops the element, while a missing one keeps it; for `unless` both keep it.
  return (condition != nullptr && !IsTrue(*condition)) || IsTrue(node.Text("unless"));
}

/// Gives `target` an attribute of the element that uses it.
void Override(TemplateNode& target, TemplateNode::Attribute attribute) {
  const std::string* own = target.Find(attribute.name);
  if (own != nullptr && (attribute.name == "component" || attribute.name == "disabled")) {
    // Lists add up: "A" in the target and "B" from the user give "A B". The old value must be
    // copied before `Set` erases it.
    attribute.value = *own + ' ' + attribute.value;
  } else if (own != nullptr && attribute.name == "ref") {
    attribute.value += ' ' + *own;
  }
  target.Set(std::move(attribute));
}

/// One use of a piece: fills its body with the user's arguments and children.
class PieceFiller {
 public:
  PieceFiller(const TemplateNode& piece, TemplateNode& user) : piece(piece), user(user) {}

  // Substitution comes first: it reads the user's attributes and hands its children to the slots,
  // and the loops below move away what is left. Attributes that are no parameters go to the body's
  // root, as do children that no slot took. The root takes the user's file and line, so its errors
  // point at the use.
  TemplateNode Fill() {
    TemplateNode body = piece.children.front();
    Substitute(body);
    for (auto& attribute : user.attributes) {
      if (!IsParameter(attribute.name)) Override(body, std::move(attribute));
    }
    for (TemplateNode& child : user.children) body.children.push_back(std::move(child));
    body.file = user.file;
    body.line = user.line;
    return body;
  }

 private:
  // The piece's own attributes are its parameters, and their values the defaults.
  bool IsParameter(std::string_view name) const { return name != "name" && piece.Find(name); }

  void Substitute(TemplateNode& node) {
    for (auto& attribute : node.attributes) attribute.value = Substituted(attribute.value, node);
    // An empty argument thus leaves an attribute unset. `if` must stay, because `if="${icon}"`
    // with an empty icon has to reach `IsDropped` as an empty condition.
    std::erase_if(node.attributes, [](const auto& attribute) {
      return attribute.value.empty() && attribute.name != "if";
    });

    for (TemplateNode& child : std::exchange(node.children, {})) {
      if (child.tag == "slot") {
        // Slotted children are not substituted: a `${` in them does not belong to this piece.
        MoveSlotted(child, node.children);
        continue;
      }
      Substitute(child);
      node.children.push_back(std::move(child));
    }
  }

  std::string Substituted(std::string text, const TemplateNode& node) const {
    for (std::size_t begin = 0; (begin = text.find("${", begin)) != std::string::npos;) {
      const std::size_t length = text.find('}', begin) - begin;
      const std::string name = text.substr(begin + 2, length - 2);
      if (!IsParameter(name)) node.ReportError(fmt::format("unknown parameter '{}'", name));
      const std::string_view value = user.Find(name) ? user.Text(name) : piece.Text(name);
      // In "a${x}b" with x = "12", `begin` is 1 and `length` 3, so four characters give way and
      // "a12b" remains. The search goes on at 3, behind the value, so a `${` inside an argument is
      // not expanded.
      text.replace(begin, length + 1, value);
      begin += value.size();
    }
    return text;
  }

  void MoveSlotted(const TemplateNode& slot, std::vector<TemplateNode>& destination) {
    for (TemplateNode& child : std::exchange(user.children, {})) {
      // A slot without a name takes the children without a `slot`. The first slot of a name takes
      // all of its children, leaving none for a second.
      const bool belongs = child.Text("slot") == slot.Text("name");
      if (belongs) child.Erase("slot");
      // A slot that itself stands in the use of another piece passes its children on to that
      // piece's slot.
      if (belongs && slot.Find("slot")) child.Set({"slot", *slot.Find("slot")});
      (belongs ? destination : user.children).push_back(std::move(child));
    }
  }

  const TemplateNode& piece;
  TemplateNode& user;
};

}  // namespace

TemplateLibrary& TemplateLibrary::Current() { return PerRun<TemplateLibrary>(); }

TemplateLibrary::TemplateLibrary() {
  for (const char* folder : {"Styles", "Pieces"}) {
    for (const std::string& file : Assets::Current().List(folder, ".xml")) {
      auto library = XmlReader(file).Read();
      if (!library) continue;
      for (TemplateNode& definition : library->children) Define(std::move(definition));
    }
  }
}

std::shared_ptr<const TemplateNode> TemplateLibrary::Load(std::string_view path) {
  // The entry is null while the file is read, so a template that includes itself fails.
  const auto [entry, isNew] = templates.try_emplace(std::string(path));
  // Also the way out for a file that failed before: its null stays cached, so the fault is not
  // reported again.
  if (!isNew) return entry->second;

  const auto file = Assets::Current().Resolve(path, ".xml");
  if (!file) {
    Assets::Current().ReportMissing("template", path);
    return nullptr;
  }
  auto root = XmlReader(*file).Read();
  if (!root) return nullptr;
  // Marked as coming from a style, so that the builder does not complain when nothing reads it.
  if (!root->Find("name")) root->Set({"name", std::string(Assets::BareName(*file)), true});
  Expand(*root, 0);
  return entry->second = std::make_shared<const TemplateNode>(std::move(*root));
}

std::optional<Color> TemplateLibrary::ParseColor(std::string_view text) const {
  const auto named = colors.find(text);
  return named != colors.end() ? named->second : Color::Parse(text);
}

void TemplateLibrary::Define(TemplateNode definition) {
  const std::string name(definition.Text("name"));
  bool isDefined = false;
  if (definition.tag == "color") {
    // A colour may name another, but only one defined earlier.
    const auto color = ParseColor(definition.Text("value"));
    // `emplace` keeps the first definition; a second one of the same name is only reported.
    isDefined = color && colors.emplace(name, *color).second;
  } else if (definition.tag == "style") {
    isDefined = styles.emplace(StyleKey(name, definition.Text("for")), definition).second;
  } else if (definition.tag == "piece" && definition.children.size() == 1) {
    std::string& rootTag = definition.children.front().tag;
    // A piece "button" whose root is `<button>` stores "button.", and `Expand` strips the mark and
    // takes the element as plain. Unmarked, it would expand into itself up to the nesting limit.
    if (rootTag == name) rootTag += kPlainElement;
    isDefined = pieces.emplace(name, definition).second;
  }
  if (!isDefined) definition.ReportError(fmt::format("'{}' is malformed or defined twice", name));
}

void TemplateLibrary::Expand(TemplateNode& node, int nesting) {
  const bool isPlain = node.tag.ends_with(kPlainElement);
  if (isPlain) node.tag.pop_back();

  // Copied, because the attribute that holds the text is erased next.
  const std::string styleNames(node.Text("style"));
  for (const char* directive : {"style", "if", "unless"}) node.Erase(directive);
  ApplyStyles(node, styleNames, 0);
  // Comes after the named styles, so its values yield to theirs and to the node's own. Styles
  // precede the piece, so they can also supply its arguments.
  if (const TemplateNode* fallback = FindStyle("", node.tag)) ApplyStyle(node, *fallback, 0);

  if (const auto piece = pieces.find(node.tag); piece != pieces.end() && !isPlain) {
    return ExpandPiece(node, piece->second, nesting);
  }
  // Dropped before they are expanded, so a dropped include is not even loaded.
  std::erase_if(node.children, IsDropped);
  for (TemplateNode& child : node.children) Expand(child, nesting);
  if (node.tag == "include") ExpandInclude(node);
}

void TemplateLibrary::ExpandPiece(TemplateNode& node, const TemplateNode& piece, int nesting) {
  if (nesting > kMaxNesting) return node.ReportError("the piece uses itself");
  node = PieceFiller(piece, node).Fill();
  Expand(node, nesting + 1);
}

void TemplateLibrary::ExpandInclude(TemplateNode& node) {
  const auto included = Load(node.Text("path"));
  if (!included) {
    node.ReportError(fmt::format("cannot include '{}'", node.Text("path")));
    // An empty group takes the place of the include; its attributes and children are lost.
    node = {.tag = "group", .file = node.file, .line = node.line};
    return;
  }
  // A copy, since the cached tree is shared by its other users.
  TemplateNode root = *included;
  node.Erase("path");
  for (auto& attribute : node.attributes) Override(root, std::move(attribute));
  for (TemplateNode& child : node.children) root.children.push_back(std::move(child));
  node = std::move(root);
}

void TemplateLibrary::ApplyStyles(TemplateNode& node, std::string_view names, int nesting) const {
  // A style only fills gaps, so the one that is to win goes first.
  const auto words = SplitWords(names);
  // With "a b", b is applied first and wins where both set an attribute.
  for (auto name = words.rbegin(); name != words.rend(); ++name) {
    const TemplateNode* style = FindStyle(*name, node.tag);
    if (style == nullptr) style = FindStyle(*name, "");
    if (style == nullptr || nesting > kMaxNesting) {
      node.ReportError(fmt::format("unknown or circular style '{}'", *name));
    } else {
      ApplyStyle(node, *style, nesting);
    }
  }
}

void TemplateLibrary::ApplyStyle(TemplateNode& node, const TemplateNode& style, int nesting) const {
  for (const auto& [name, value, fromStyle] : style.attributes) {
    const bool isDirective = name == "name" || name == "for" || name == "style";
    if (!isDirective && !node.Find(name)) node.Set({name, value, true});
  }
  // The base styles come after the style's own attributes and so fill only what it leaves open. A
  // circle ends when `nesting` passes the limit.
  ApplyStyles(node, style.Text("style"), nesting + 1);
}

const TemplateNode* TemplateLibrary::FindStyle(std::string_view name, std::string_view tag) const {
  const auto found = styles.find(StyleKey(name, tag));
  return found != styles.end() ? &found->second : nullptr;
}

}  // namespace cw
