#pragma once

#include <optional>

#include "core/debug.h"
#include "engine/base/per_run.h"
#include "engine/data/assets.h"
#include "engine/data/json.h"

namespace cw {

/// The base of a data asset that exists once: the JSON file in the folder `T::kAssetFolder`, read
/// by `T::FromJson`.
template <class T>
class SingletonScriptableObject {
 public:
  /// Null while there is no such asset. Of several, the first is taken.
  static T* Instance() {
    std::optional<T>& instance = PerRun<Slot>().instance;
    if (!instance) instance = Load();
    return instance ? &*instance : nullptr;
  }

 private:
  struct Slot {
    std::optional<T> instance;
  };

  static std::optional<T> Load() {
    const Assets& assets = Assets::Current();
    const auto files = assets.List(T::kAssetFolder, ".json");
    if (files.size() > 1) CW_DEBUG(LogErrorFormat("more than one asset in {0}", T::kAssetFolder));
    const auto json = Json::Parse(files.empty() ? "" : assets.Read(files.front()).value_or(""));
    if (json) return T::FromJson(*json);
    CW_DEBUG(LogErrorFormat("no asset found in {0}", T::kAssetFolder));
    return std::nullopt;
  }
};

}  // namespace cw
