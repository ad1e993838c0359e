/*
 * Shares pictures and rigs through two caches in one instance per run. A whole folder of pictures
 * can be cached ahead of use, while single pictures and rigs are loaded on a miss by one common
 * helper. The key is the bare name without its folder, so a name already cached is returned
 * whatever path is asked for.
 */
#include "ui/resources/tycoon_resources.h"

#include "engine/anim/rig_data.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"

namespace cw {
namespace {

template <class Resource>
using Cache = std::map<std::string, std::shared_ptr<const Resource>, std::less<>>;

template <class Resource>
std::shared_ptr<const Resource> GetOrLoad(Cache<Resource>& cache, std::string_view path,
                                          std::string_view name) {
  if (const auto cached = cache.find(name); cached != cache.end()) return cached->second;
  auto loaded = Resource::Load(fmt::format("{}/{}", path, name));
  // A failed load is not cached, so the next request tries again.
  if (loaded) cache.emplace(name, loaded);
  return loaded;
}

}  // namespace

TycoonResources& TycoonResources::GetInstance() { return PerRun<TycoonResources>(); }

void TycoonResources::LoadSpriteData(std::string_view path) {
  for (const PicturePtr& picture : Picture::LoadFolder(path)) {
    // On a duplicate name `emplace` keeps the picture that came first; the later one is only
    // logged.
    const bool isNew = spriteData.emplace(picture->Name(), picture).second;
    if (!isNew) LogInfo("리소스명 중복 {}", picture->Name());
  }
}

PicturePtr TycoonResources::GetSprite(std::string_view name) const {
  const auto cached = spriteData.find(name);
  return cached != spriteData.end() ? cached->second : nullptr;
}

PicturePtr TycoonResources::GetLoadSprite(std::string_view path, std::string_view name) {
  return GetOrLoad(spriteData, path, name);
}

void TycoonResources::RemoveSprite(std::string_view name) {
  // The extracted node keeps its key alive after the entry has left the map. For an unknown name
  // the node is empty and nothing is unloaded.
  if (const auto removed = spriteData.extract(std::string(name))) Picture::Unload(removed.key());
}

RigDataPtr TycoonResources::GetLoadSpineData(std::string_view path, std::string_view name) {
  return GetOrLoad(spineData, path, name);
}

void TycoonResources::RemoveSpine(std::string_view name) {
  if (const auto removed = spineData.extract(std::string(name)))
    RigData::Unload(removed.mapped()->Path());
}

}  // namespace cw
