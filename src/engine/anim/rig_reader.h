#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/rig_data.h"

namespace pugi {
class xml_node;
}

namespace cw {

/// Turns a rig file into `RigData`. Use `RigData::Load`.
class RigReader {
 public:
  /// Null for a malformed file, whose first fault is reported with its line.
  static RigDataPtr Read(const std::string& file);

 private:
  using Element = const pugi::xml_node&;

  explicit RigReader(std::string text) : text(std::move(text)) {}

  void ReadDocument();
  void ReadRig(Element element);
  void ReadNode(Element element, int parent);
  void ReadSkin(Element element);
  RigData::Dress ReadDress(Element element);
  void ReadClip(Element element);
  RigData::Clip InheritedClip(Element element);
  void ReadTrack(Element element, Track::Kind kind, AnimationClip& clip);

  int NodeNamed(Element element, std::string_view name);
  int PictureNamed(Element element, std::string_view name);
  void ReadSkinName(Element element, std::string& name);
  /// Leaves `value` alone when the attribute is absent.
  template <class T, class Parse>
  void ReadValue(Element element, const char* attribute, T& value, Parse parse);
  void Allow(Element element, std::initializer_list<std::string_view> attributes);
  void Fail(Element element, std::string_view message);
  void FailAt(std::ptrdiff_t offset, std::string_view message);

  std::string text;
  RigData data;
  int inheritedNodes = 0;
  std::optional<std::string> fault;
};

}  // namespace cw
