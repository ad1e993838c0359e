#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/signal.h"
#include "engine/render/picture.h"
#include "engine/scene/drawable.h"

namespace cw {

/// An emitter of small pictures, declared in a template; see docs/animation.md. Its particles
/// move with its object. `Play`, `Stop` and `Clear` also reach the emitters beneath it.
class Particles : public Drawable {
 public:
  /// Starts emitting from the beginning. Living particles stay.
  void Play();
  /// Stops emitting, and lets the living particles finish.
  void Stop();
  /// Removes the living particles.
  void Clear();

  /// From `Play` until the last particle, here or beneath, has died.
  bool IsPlaying() const { return playing; }
  /// Seconds from `Play` until this emitter's last particle has died, unless it loops.
  float Duration() const { return settings.delay + settings.duration + settings.life.y; }
  int Count() const { return static_cast<int>(particles.size()); }

  void Bind(Binder& bind) override;
  void Draw(Canvas& canvas, const DrawState& state) override;

  Signal<> stopped;

 private:
  /// A `Vec2` is a range here, from which each particle draws, except for `area` and `gravity`.
  struct Settings {
    std::vector<PicturePtr> pictures;
    std::vector<Color> colors;
    int burst = 0;
    float rate = 0;
    float delay = 0;
    float duration = 0;
    bool loop = false;
    bool playOnEnable = true;
    Vec2 life{1, 1};
    Vec2 speed;
    Vec2 angle{0, 360};
    Vec2 radius;
    Vec2 area;
    Vec2 gravity;
    float drag = 0;
    Vec2 startScale{1, 1};
    float growth = 1;
    Vec2 tilt;
    Vec2 spin;
    float fadeIn = 0;
    float fadeOut = 0.4f;
    bool additive = false;
  };

  /// Its path is a formula of its age, so that an unseen particle costs only the ageing.
  struct Particle {
    const Picture* picture;
    Color color;
    Vec2 origin;
    Vec2 velocity;
    float scale;
    float tilt;
    float spin;
    float life;
    float age = 0;
  };

  void OnEnable() override;
  void OnUpdate() override;

  void BindLooks(Binder& bind);
  void Begin();
  void Emit(float seconds);
  /// `turn` is the place in the range of angles, from 0 to 1.
  void Spawn(float turn);
  bool IsBusy() const { return emitting || !particles.empty(); }
  Affine PoseOf(const Particle& particle) const;
  float AlphaOf(const Particle& particle) const;

  Settings settings;
  std::vector<Particle> particles;
  /// Seconds into the current round; negative during the delay.
  float time = 0;
  float owed = 0;
  bool burstIsDue = false;
  bool emitting = false;
  bool playing = false;
};

}  // namespace cw
