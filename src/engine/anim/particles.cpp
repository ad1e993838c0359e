/*
 * Spawns, ages and draws small pictures. Play, Stop and Clear act on a whole tree of emitters,
 * while each emitter updates itself: it ages its particles, drops the dead ones, emits new ones
 * and finds out whether the effect is over. A particle keeps what was drawn at random at its
 * birth, and drawing derives its place, size and opacity from its age. The random draws come from
 * a shared generator, so emitters affect each other's sequence.
 */
#include "engine/anim/particles.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/ease.h"
#include "engine/base/per_run.h"
#include "engine/host/random.h"
#include "engine/render/canvas.h"
#include "engine/scene/binder.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/registry.h"

namespace cw {
namespace {

/// Apart from the game's generator, so that retouching an effect changes no draw of a chest.
struct Scatter {
  Random random{1};
};

float Chance() { return PerRun<Scatter>().random.Value(); }
float Within(Vec2 range) { return Lerp(range.x, range.y, Chance()); }

// Needs at least one item; Spawn checks both of its lists first.
template <class T>
const T& AnyOf(const std::vector<T>& items) {
  return items[PerRun<Scatter>().random.Range(0, static_cast<int>(items.size()))];
}

}  // namespace

CW_COMPONENT(Particles);
CW_ELEMENT(particles, "Particles");

void Particles::Play() {
  for (Particles* emitter : Owner().GetAllInChildren<Particles>(Search::All)) emitter->Begin();
}

void Particles::Stop() {
  for (Particles* emitter : Owner().GetAllInChildren<Particles>(Search::All)) {
    // Leaves `playing` set, so updates go on until the last particle has died and `stopped` is
    // raised.
    emitter->emitting = false;
  }
}

void Particles::Clear() {
  for (Particles* emitter : Owner().GetAllInChildren<Particles>(Search::All)) {
    emitter->particles.clear();
  }
}

void Particles::Bind(Binder& bind) {
  Drawable::Bind(bind);
  BindLooks(bind);
  bind.Value("burst", settings.burst);
  bind.Value("rate", settings.rate);
  bind.Value("delay", settings.delay);
  bind.Value("duration", settings.duration);
  bind.Value("loop", settings.loop);
  bind.Value("play", settings.playOnEnable);
  bind.Value("life", settings.life);
  bind.Value("speed", settings.speed);
  bind.Value("angle", settings.angle);
  bind.Value("radius", settings.radius);
  bind.Value("area", settings.area);
  bind.Value("gravity", settings.gravity);
  bind.Value("drag", settings.drag);
  // A loop of no length would start a new round at every update, repeating its burst and never
  // earning a particle from its rate.
  if (settings.loop && settings.duration <= 0) settings.duration = 1;
}

void Particles::BindLooks(Binder& bind) {
  std::vector<std::string> pictures;
  bind.Value("picture", pictures);
  for (const std::string& name : pictures) {
    // A picture that fails to load is left out. If none is left, the emitter runs its time without
    // spawning.
    if (PicturePtr picture = Picture::Load(name)) settings.pictures.push_back(std::move(picture));
  }
  std::vector<std::string> colors;
  bind.Value("colors", colors);
  for (const std::string& text : colors) {
    const auto color = Color::Parse(text);
    if (!color) bind.Error("malformed colour " + text);
    // A malformed colour still takes its place in the list, as white, so the odds of the others
    // stay the same.
    settings.colors.push_back(color.value_or(kWhite));
  }
  bind.Value("start-scale", settings.startScale);
  bind.Value("growth", settings.growth);
  bind.Value("tilt", settings.tilt);
  bind.Value("spin", settings.spin);
  bind.Value("fade-in", settings.fadeIn);
  bind.Value("fade-out", settings.fadeOut);
  bind.Value("additive", settings.additive);
}

void Particles::Draw(Canvas& canvas, const DrawState& state) {
  const Paint emitterPaint = PaintFor(state);
  for (const Particle& particle : particles) {
    Paint paint = emitterPaint;
    paint.tint = paint.tint * particle.color * kWhite.WithAlpha(AlphaOf(particle));
    paint.additive = settings.additive;
    canvas.DrawPicture(*particle.picture, state.toScreen * PoseOf(particle),
                       Rect::Around({}, particle.picture->Size()), paint);
  }
}

void Particles::OnEnable() {
  if (!settings.playOnEnable) return;
  // Particles may remain from before the emitter was disabled. Only this emitter begins here, not
  // those beneath it.
  particles.clear();
  Begin();
}

void Particles::OnUpdate() {
  if (!playing) return;
  for (Particle& particle : particles) particle.age += Time::Delta();
  // Removal comes after ageing and before emitting, so a new particle is drawn at age 0 and an
  // expired one is not drawn again.
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (emitting) Emit(Time::Delta());
  if (IsBusy()) return;
  // An emitter beneath that is still in its delay counts as busy, since Begin sets `emitting` at
  // once.
  if (std::ranges::any_of(Owner().GetAllInChildren<Particles>(), &Particles::IsBusy)) return;
  // Cleared before the signal, so a listener that calls Play is not undone.
  playing = false;
  stopped.Emit();
}

void Particles::Begin() {
  time = -settings.delay;
  owed = 0;
  burstIsDue = emitting = playing = true;
}

void Particles::Emit(float seconds) {
  // Only time after the delay earns particles. With a delay of 0.25, a rate of 10 and a first step
  // of 0.5, the time becomes 0.25 and 2.5 particles are owed: two spawn, and the half is kept for
  // the next update.
  const float before = std::max(time, 0.f);
  time += seconds;
  if (time < 0) return;
  // A burst is dealt evenly over the angles, since pure chance leaves holes in a small one.
  for (int i = 0; burstIsDue && i < settings.burst; ++i) Spawn((i + Chance()) / settings.burst);
  burstIsDue = false;
  owed += settings.rate * (std::min(time, settings.duration) - before);
  for (; owed >= 1; --owed) Spawn(Chance());
  // A single burst with no duration gets here in its first update after the delay, and stops
  // emitting. A loop begins its next round at 0, without the part of the step that ran over.
  if (time < settings.duration) return;
  time = 0;
  burstIsDue = emitting = settings.loop;
}

void Particles::Spawn(float turn) {
  if (settings.pictures.empty()) return;
  const float degrees = Lerp(settings.angle.x, settings.angle.y, turn);
  const Vec2 direction = Affine::Pose({}, degrees, {1, 1}).xAxis;
  // Spreads the origins over a rectangle centred on the emitter.
  const Vec2 inArea = settings.area * Vec2{Chance() - 0.5f, Chance() - 0.5f};
  // The particle holds a bare pointer, so the settings must keep their pictures as long as
  // particles live. The radius and the speed use the same direction, which makes particles fly
  // outwards.
  particles.push_back({.picture = AnyOf(settings.pictures).get(),
                       .color = settings.colors.empty() ? kWhite : AnyOf(settings.colors),
                       .origin = inArea + direction * Within(settings.radius),
                       .velocity = direction * Within(settings.speed),
                       .scale = Within(settings.startScale),
                       .tilt = Within(settings.tilt),
                       .spin = Within(settings.spin),
                       .life = Within(settings.life)});
}

Affine Particles::PoseOf(const Particle& particle) const {
  const float age = particle.age;
  // The distance under a speed that decays exponentially, which approaches velocity / drag: with a
  // drag of 2, never more than half the velocity. Gravity is not slowed by it.
  const float coasted = settings.drag > 0 ? -std::expm1(-settings.drag * age) / settings.drag : age;
  const Vec2 position =
      particle.origin + particle.velocity * coasted + settings.gravity * (age * age / 2);
  // What grows does so at once, like a puff; what shrinks keeps its size for a while.
  const Ease curve = settings.growth > 1 ? Ease::OutCubic : Ease::InQuad;
  const float scale = particle.scale * Lerp(1, settings.growth, Eased(curve, age / particle.life));
  return Affine::Pose(position, particle.tilt + particle.spin * age, {scale, scale});
}

float Particles::AlphaOf(const Particle& particle) const {
  const float lived = particle.age / particle.life;
  // Both fades are shares of the life, not seconds. With a fade-out of 0.4, a particle that has
  // lived 0.8 of its life has an alpha of 0.5. A fade of 0 never reaches its division.
  if (lived < settings.fadeIn) return lived / settings.fadeIn;
  return 1 - lived < settings.fadeOut ? (1 - lived) / settings.fadeOut : 1;
}

}  // namespace cw
