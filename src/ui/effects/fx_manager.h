#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"
#include "ui/live_instance.h"

namespace cw {

class ParticleSystemCallback;

/// Plays effect templates from a pool for each path, and keeps the shared shine moving.
class FXManager : public Component, public LiveInstance<FXManager> {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Manager/VFXManager";

  /// Plays at a world position of the parent's space; without a parent that is the floor. The
  /// effect returns to the pool by itself. Null for a template that is missing or is no effect.
  ParticleSystemCallback* Play(Object* parent, std::string_view path, Vec2 position);
  void EndFx(std::string_view path, ParticleSystemCallback& effect);
  static void ResetMaterials();

  /// The number of paths that have a pool.
  int PoolCount() const { return static_cast<int>(particlePool.size()); }

 private:
  void OnCreate() override { BecomeInstance(); }
  void OnUpdate() override;
  ParticleSystemCallback* TakeIdle(std::string_view path);
  ParticleSystemCallback* Make(std::string_view path);

  std::map<std::string, std::deque<Handle<ParticleSystemCallback>>, std::less<>> particlePool;
  /// Seconds into the shine's cycle.
  float shineTime = 0;
};

}  // namespace cw
