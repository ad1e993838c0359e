/*
 * Plays effects by template path, reusing idle ones before making new ones. An effect leaves its
 * pool while it plays and comes back through EndFx, called directly or by the effect's own signal.
 * Separately, each frame advances the location of the shared shine.
 */
#include "ui/effects/fx_manager.h"

#include <cmath>

#include "engine/scene/drawable.h"
#include "engine/scene/scene.h"
#include "ui/effects/particle_system_callback.h"
#include "ui/ui_helper.h"

namespace cw {
namespace {

constexpr float kShineStepsPerSecond = 25;

}  // namespace

CW_COMPONENT(FXManager);

ParticleSystemCallback* FXManager::Play(Object* parent, std::string_view path, Vec2 position) {
  ParticleSystemCallback* effect = TakeIdle(path);
  if (effect == nullptr) effect = Make(path);
  if (effect == nullptr) return nullptr;
  effect->Owner().SetParent(parent != nullptr ? parent : &Owner());
  effect->Owner().SetWorldPosition(position);
  effect->Play();
  return effect;
}

void FXManager::EndFx(std::string_view path, ParticleSystemCallback& effect) {
  // Taken from the parent it played under, so that it no longer depends on that object while idle.
  effect.Owner().SetParent(&Owner());
  effect.Stop();
  // An effect that is ended early comes here again when its last particle dies.
  auto& idle = particlePool[std::string(path)];
  // Keeps one entry for each effect; with two, Play could hand out an effect that is still
  // playing.
  std::erase(idle, &effect);
  idle.emplace_back(&effect);
}

void FXManager::ResetMaterials() { Shine::Current().location = 0; }

void FXManager::OnUpdate() {
  shineTime = std::fmod(shineTime + Time::Delta(), 1.f);
  // Moves in 25 steps a second: 0.5 seconds gives floor(12.5) / 25 = 0.48.
  Shine::Current().location = std::floor(shineTime * kShineStepsPerSecond) / kShineStepsPerSecond;
}

ParticleSystemCallback* FXManager::TakeIdle(std::string_view path) {
  // Looks up without inserting, so a path gets its pool when its first effect ends.
  const auto pool = particlePool.find(path);
  if (pool == particlePool.end() || pool->second.empty()) return nullptr;
  ParticleSystemCallback* oldest = pool->second.front().Get();
  pool->second.pop_front();
  return oldest;
}

ParticleSystemCallback* FXManager::Make(std::string_view path) {
  Object* instance = UIHelper::AddChild(&Owner(), path);
  if (instance == nullptr) return nullptr;
  auto* effect = instance->GetInChildren<ParticleSystemCallback>();
  if (effect == nullptr) {
    // A template without the callback component can't report its end, so its instance is not kept.
    instance->DestroyNow();
    return nullptr;
  }
  effect->Init();
  effect->onEventResetObjects.Connect(
      this, [this, effect, key = std::string(path)] { EndFx(key, *effect); });
  return effect;
}

}  // namespace cw
