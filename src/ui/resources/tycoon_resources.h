#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/picture.h"

namespace cw {

class RigData;
using RigDataPtr = std::shared_ptr<const RigData>;

/// The run's pictures and rigs by bare name. Whoever loads something that should not stay in
/// memory removes it again; those who still show it keep it alive.
class TycoonResources {
 public:
  static TycoonResources& GetInstance();

  /// Caches every picture of a resource folder.
  void LoadSpriteData(std::string_view path);
  /// Never loads: null for a picture that is not cached.
  PicturePtr GetSprite(std::string_view name) const;
  /// From the cache, else from the folder `path`. Null for a missing one.
  PicturePtr GetLoadSprite(std::string_view path, std::string_view name);
  void RemoveSprite(std::string_view name);

  RigDataPtr GetLoadSpineData(std::string_view path, std::string_view name);
  void RemoveSpine(std::string_view name);

 private:
  std::map<std::string, PicturePtr, std::less<>> spriteData;
  std::map<std::string, RigDataPtr, std::less<>> spineData;
};

}  // namespace cw
