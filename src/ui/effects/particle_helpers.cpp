/*
 * Three small components that each act once per life event on their own object: one derives the
 * emitter's sorting order from the surrounding panel at start, one schedules destruction on
 * creation, and one starts the emitter on enabling.
 */
#include "ui/effects/particle_helpers.h"

#include "engine/anim/particles.h"
#include "engine/scene/scene.h"
#include "ui/ui_helper.h"

namespace cw {

CW_COMPONENT(ParticleSortOrderAdjust);
CW_COMPONENT(AutoDeleteParticlesystem);
CW_COMPONENT(AutoPlayParticlesystem);

void ParticleSortOrderAdjust::Bind(Binder& bind) { bind.Value("order-delta", AdjustOrder); }

void ParticleSortOrderAdjust::OnStart() {
  auto* emitter = Owner().Get<Particles>();
  const Panel* panel = UIHelper::GetParentPanel(Owner(), /*parent_only=*/true);
  // Without both an emitter and a panel the sorting order stays as it was.
  if (emitter == nullptr || panel == nullptr) return;
  emitter->SetSortingOrder(panel->SortingOrder() + AdjustOrder);
}

void AutoDeleteParticlesystem::Bind(Binder& bind) { bind.Value("delete-after", delay); }

void AutoDeleteParticlesystem::OnCreate() { Owner().DestroyAfter(delay); }

void AutoPlayParticlesystem::OnEnable() {
  if (auto* emitter = Owner().Get<Particles>()) emitter->Play();
}

}  // namespace cw
