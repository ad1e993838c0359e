/*
 * Builds a `RigData` from the XML of one rig file. `Read` makes a reader for that file alone;
 * `ReadRig` starts from a copy of the base rig, if any, then adds nodes, skins and clips to `data`
 * in that order, because the later kinds look up the earlier ones by name. A fault does not end
 * the whole reading: the first one is kept in `fault`, and `Read` then throws the result away.
 * Half-read values, such as `kNone` for an unknown part, therefore never leave the reader.
 */
#include "engine/anim/rig_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <pugixml.hpp>

#include "engine/data/assets.h"
#include "engine/data/text.h"
#include "engine/scene/object_attributes.h"
#include "engine/scene/template_node.h"

namespace cw {
namespace {

constexpr int kNone = RigData::kNone;

std::string_view Text(const pugi::xml_node& element, const char* attribute) {
  return element.attribute(attribute).value();
}

bool Is(const pugi::xml_node& element, std::string_view tag) { return element.name() == tag; }
bool IsNode(const pugi::xml_node& element) { return Is(element, "bone") || Is(element, "part"); }

}  // namespace

RigDataPtr RigReader::Read(const std::string& file) {
  // An unreadable file becomes empty text, which has no `rig` root and so ends as a malformed
  // file.
  RigReader reader(Assets::Current().ReadText(file).value_or(""));
  reader.ReadDocument();
  if (reader.fault) {
    Assets::Current().ReportMalformed(file, *reader.fault);
    return nullptr;
  }
  reader.data.path = Assets::ResourcePath(file);
  return std::make_shared<const RigData>(std::move(reader.data));
}

template <class T, class Parse>
void RigReader::ReadValue(Element element, const char* attribute, T& value, Parse parse) {
  if (!element.attribute(attribute)) return;
  const auto parsed = parse(Text(element, attribute));
  if (!parsed) return Fail(element, fmt::format("malformed {}", attribute));
  value = *parsed;
}

void RigReader::ReadDocument() {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) return FailAt(result.offset, result.description());
  const pugi::xml_node root = document.document_element();
  if (!Is(root, "rig")) return Fail(root, "the root must be <rig>");
  ReadRig(root);

  data.drawOrder.resize(data.nodes.size());
  std::iota(data.drawOrder.begin(), data.drawOrder.end(), 0);
  // Stable, so that nodes of equal z keep their order in the list: z values of 0, 2, 0 and -1 give
  // the order 3, 0, 2, 1.
  std::ranges::stable_sort(data.drawOrder, {}, [this](int node) { return data.nodes[node].z; });
}

void RigReader::ReadRig(Element element) {
  Allow(element, {"skin", "extends"});
  if (element.attribute("extends")) {
    // Also null for a circle: if a extends b and b extends a, the inner request for a finds its
    // unfinished entry, so b fails and then a does.
    const RigDataPtr base = RigData::Load(Text(element, "extends"));
    if (!base) return Fail(element, "the rig it extends is unusable");
    // The indices inside the copied nodes, skins and clips stay valid, since this reader only
    // appends to the nodes and pictures.
    data = *base;
    inheritedNodes = static_cast<int>(data.nodes.size());
  }
  for (Element child : element.children()) {
    if (IsNode(child)) {
      ReadNode(child, kNone);
    } else if (!Is(child, "skin") && !Is(child, "clip")) {
      Fail(child, fmt::format("unknown element <{}>", child.name()));
    }
  }
  for (Element skin : element.children("skin")) ReadSkin(skin);
  for (Element clip : element.children("clip")) ReadClip(clip);
  ReadSkinName(element, data.defaultSkin);
}

void RigReader::ReadNode(Element element, int parent) {
  if (!IsNode(element)) return Fail(element, fmt::format("unknown element <{}>", element.name()));
  Allow(element, {"name", "pos", "rotation", "scale", "alpha", "picture", "pivot", "color", "z"});
  const std::string name(Text(element, "name"));
  int index = data.FindNode(name);
  // With 5 inherited nodes, index 3 adjusts a node of the base, index 5 is a duplicate within this
  // file, and `kNone`, being -1, goes on to become a new node.
  if (index >= inheritedNodes) return Fail(element, "a second " + name);
  if (index == kNone) {
    index = static_cast<int>(data.nodes.size());
    // Appended after its parent, which keeps parents earlier in the list. An inherited node keeps
    // the parent it had, wherever its element stands here.
    data.nodes.push_back({.name = name, .parent = parent});
  }

  RigData::Node& node = data.nodes[index];
  ReadValue(element, "pos", node.pose.position, ParseVec2);
  ReadValue(element, "rotation", node.pose.rotation, ParseNumber<float>);
  ReadValue(element, "scale", node.pose.scale, ParseVec2);
  ReadValue(element, "alpha", node.pose.alpha, ParseNumber<float>);
  ReadValue(element, "pivot", node.pivot, ParseVec2);
  ReadValue(element, "color", node.color, Color::Parse);
  ReadValue(element, "z", node.z, ParseNumber<float>);
  if (element.attribute("picture")) node.picture = PictureNamed(element, Text(element, "picture"));
  // `node` must not be used from here on: a child may grow the vector and move its elements. The
  // recursion passes an index for the same reason.
  for (Element child : element.children()) ReadNode(child, index);
}

void RigReader::ReadSkin(Element element) {
  Allow(element, {"name", "extends"});
  RigData::Skin added;
  if (const std::string_view baseName = Text(element, "extends"); !baseName.empty()) {
    // Finds only skins that are inherited or already read, so a base must stand earlier in the
    // file.
    const RigData::Skin* base = data.FindSkin(baseName);
    if (base == nullptr) return Fail(element, fmt::format("unknown skin {}", baseName));
    added = *base;
  }
  for (Element child : element.children()) added.push_back(ReadDress(child));
  // A skin of this name that exists already is added to, not replaced. `added` is a separate copy,
  // so a skin may even extend itself.
  RigData::Skin& skin = data.skins[std::string(Text(element, "name"))];
  skin.insert(skin.end(), added.begin(), added.end());
}

RigData::Dress RigReader::ReadDress(Element element) {
  if (!Is(element, "set")) Fail(element, fmt::format("unknown element <{}>", element.name()));
  Allow(element, {"part", "picture", "color", "pos", "scale"});
  RigData::Dress dress{.node = NodeNamed(element, Text(element, "part"))};
  if (element.attribute("picture")) dress.picture = PictureNamed(element, Text(element, "picture"));
  ReadValue(element, "color", dress.color, Color::Parse);
  ReadValue(element, "pos", dress.offset, ParseVec2);
  ReadValue(element, "scale", dress.scale, ParseVec2);
  return dress;
}

void RigReader::ReadClip(Element element) {
  Allow(element, {"name", "length", "extends", "skin"});
  auto clip = std::make_shared<RigData::Clip>(InheritedClip(element));
  ReadSkinName(element, clip->skin);
  // One event of its own is enough to drop all the inherited events; a clip without any keeps
  // them.
  if (element.child("event")) clip->events.clear();
  for (Element child : element.children()) {
    if (const auto kind = Track::KindOf(child.name())) {
      ReadTrack(child, *kind, *clip);
    } else if (Is(child, "event")) {
      Allow(child, {"name", "time"});
      AnimationClip::Event event{.name = std::string(Text(child, "name"))};
      ReadValue(child, "time", event.time, ParseNumber<float>);
      clip->AddEvent(std::move(event));
    } else {
      Fail(child, fmt::format("unknown element <{}>", child.name()));
    }
  }
  // Waits until the tracks and events are in, since the extent depends on them. A positive length,
  // given or inherited, is kept.
  if (clip->length <= 0) clip->length = clip->Extent();
  for (const std::string_view name : SplitWords(Text(element, "name"))) {
    // All the names share one clip object. A name that is taken already, by the base rig or
    // earlier in the file, now leads to this clip.
    data.clips[std::string(name)] = clip;
  }
}

RigData::Clip RigReader::InheritedClip(Element element) {
  const std::string_view baseName = Text(element, "extends");
  const auto base = data.FindClip(baseName);
  if (!base && !baseName.empty()) Fail(element, fmt::format("unknown clip {}", baseName));
  RigData::Clip clip = base ? *base : RigData::Clip{};
  float length = clip.length;
  ReadValue(element, "length", length, ParseNumber<float>);
  // Done before the clip's own tracks and events are read, so that only inherited ones are
  // stretched. Without the attribute, `length` is still the inherited length.
  clip.Stretch(length);
  return clip;
}

void RigReader::ReadTrack(Element element, Track::Kind kind, AnimationClip& clip) {
  Allow(element, {"target", "keys", "ease"});
  const auto pictureNamed = [&](std::string_view name) { return PictureNamed(element, name); };
  const auto keys = kind == Track::Kind::Swap
                        ? Track::ParseWordKeys(Text(element, "keys"), pictureNamed)
                        : Track::ParseKeys(Text(element, "keys"), Text(element, "ease"));
  const auto targets = SplitWords(Text(element, "target"));
  if (keys.empty()) return Fail(element, "malformed keys");
  if (targets.empty()) return Fail(element, "a track needs a target");
  for (const std::string_view name : targets) clip.SetTrack({kind, NodeNamed(element, name), keys});
}

int RigReader::NodeNamed(Element element, std::string_view name) {
  const int node = data.FindNode(name);
  if (node == kNone) Fail(element, fmt::format("unknown bone or part {}", name));
  return node;
}

int RigReader::PictureNamed(Element element, std::string_view name) {
  if (name.empty() || name == "none") return kNone;
  const auto found = std::ranges::find(data.pictures, name, &RigData::LazyPicture::name);
  // When the name is new, this equals the size of the list, which is where `push_back` puts it:
  // with 3 pictures, the next gets index 3.
  const int index = static_cast<int>(found - data.pictures.begin());
  if (found != data.pictures.end()) return index;
  if (!Picture::Exists(name)) Fail(element, fmt::format("missing picture {}", name));
  data.pictures.push_back({std::string(name)});
  return index;
}

void RigReader::ReadSkinName(Element element, std::string& name) {
  if (!element.attribute("skin")) return;
  name = Text(element, "skin");
  if (data.FindSkin(name) == nullptr) Fail(element, "unknown skin " + name);
}

void RigReader::Allow(Element element, std::initializer_list<std::string_view> attributes) {
  for (const pugi::xml_attribute& attribute : element.attributes()) {
    if (std::ranges::count(attributes, std::string_view(attribute.name())) == 0) {
      Fail(element, fmt::format("unknown attribute {}", attribute.name()));
    }
  }
}

void RigReader::Fail(Element element, std::string_view message) {
  FailAt(element.offset_debug(), message);
}

void RigReader::FailAt(std::ptrdiff_t offset, std::string_view message) {
  // Later faults may merely follow from the first.
  if (fault) return;
  const std::string_view before = std::string_view(text).substr(0, offset);
  fault = fmt::format("line {}: {}", std::ranges::count(before, '\n') + 1, message);
}

}  // namespace cw
