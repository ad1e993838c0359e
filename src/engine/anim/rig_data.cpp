/*
 * Keeps one parsed copy of each rig file for the run, and answers lookups by name or index in it.
 * `Load` resolves the path to a file and has `RigReader` read it when the cache has no entry.
 * Pictures come later still, when `PictureAt` is asked for one.
 */
#include "engine/anim/rig_data.h"

#include <algorithm>

#include "engine/anim/rig_reader.h"
#include "engine/base/per_run.h"
#include "engine/data/assets.h"

namespace cw {
namespace {

struct RigCache {
  std::map<std::string, RigDataPtr> byFile;
};

std::optional<std::string> FileOf(std::string_view path) {
  return Assets::Current().FindByName(path, ".xml");
}

}  // namespace

RigDataPtr RigData::Load(std::string_view path) {
  const auto file = FileOf(path);
  if (!file) {
    Assets::Current().ReportMissing("rig", path);
    return nullptr;
  }
  // The entry is null while the file is read, which ends a circle of `extends`.
  const auto [entry, isNew] = PerRun<RigCache>().byFile.try_emplace(*file);
  // A failed read leaves null in the map, so later calls return null without reading again until
  // `Unload`. Reading may add entries for base rigs, and a map keeps `entry` valid through that.
  if (isNew) entry->second = RigReader::Read(*file);
  return entry->second;
}

bool RigData::Exists(std::string_view path) { return FileOf(path).has_value(); }

void RigData::Unload(std::string_view path) {
  if (const auto file = FileOf(path)) PerRun<RigCache>().byFile.erase(*file);
}

int RigData::FindNode(std::string_view name) const {
  const auto found = std::ranges::find(nodes, name, &Node::name);
  // An empty name matches no node, not even one that has no name.
  return name.empty() || found == nodes.end() ? kNone : static_cast<int>(found - nodes.begin());
}

const RigData::Skin* RigData::FindSkin(std::string_view name) const {
  const auto found = skins.find(name);
  return found != skins.end() ? &found->second : nullptr;
}

std::shared_ptr<const RigData::Clip> RigData::FindClip(std::string_view name) const {
  const auto found = clips.find(name);
  return found != clips.end() ? found->second : nullptr;
}

const Picture* RigData::PictureAt(int index) const {
  if (index == kNone) return nullptr;
  const LazyPicture& picture = pictures[index];
  if (!picture.loaded) picture.loaded = Picture::Load(picture.name);
  return picture.loaded.get();
}

}  // namespace cw
