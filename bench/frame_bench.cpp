// A busy frame: 300 moving sprites, 60 changing labels and 40 rigs over a filled background.
// It may take 16 ms drawn, and 0.1 ms undrawn.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/screen.h"
#include "engine/host/application.h"
#include "engine/host/host.h"
#include "engine/host/temp_folder.h"
#include "engine/render/bitmap.h"
#include "engine/render/canvas.h"
#include "engine/render/draw_scene.h"
#include "engine/render/picture.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"

namespace cw {
namespace {

constexpr int kSprites = 300;
constexpr int kLabels = 60;
constexpr int kRigs = 40;
constexpr int kWarmUpFrames = 120;
// Half extents, not full sizes: positions run from -3.3 to 3.3 across and from -6.2 to 6.2 up and
// down, so a wrap shifts a sprite by twice these values.
constexpr Vec2 kReach{3.3f, 6.2f};

/// Moves the sprites and rewrites the labels in every frame.
class Bustle : public Component {
 public:
  void Bind(Binder& bind) override {
    bind.Refs("mover", movers);
    bind.Refs("counter", counters);
  }

 private:
  void OnUpdate() override {
    for (const auto& mover : movers) {
      // Sprites only drift right and down, so two of the four edges need a test. Adding or
      // subtracting a whole span keeps the overshoot: x = 3.31 becomes -3.29.
      Vec2 position = mover->LocalPosition() + Vec2{0.8f, -0.4f} * Time::Delta();
      if (position.x > kReach.x) position.x -= 2 * kReach.x;
      if (position.y < -kReach.y) position.y += 2 * kReach.y;
      mover->SetLocalPosition(position);
    }
    // One count runs on through all labels and frames, so with 60 labels a label that showed "+1A"
    // shows "+61A" in the next frame. No text repeats from one frame to the next, and the
    // remainder keeps it to four digits.
    for (const auto& counter : counters) counter->SetText(fmt::format("+{}A", ++count % 10000));
  }

  std::vector<Handle<Object>> movers;
  std::vector<Handle<Label>> counters;
  int count = 0;
};

CW_COMPONENT(Bustle);

std::string Somewhere() {
  Random& random = Host::Current().random;
  // x is drawn in a statement of its own because C++ leaves the order in which arguments are
  // evaluated open. With both draws inside the call, one seed could give different scenes on
  // different compilers.
  const float x = random.Range(-kReach.x, kReach.x);
  return fmt::format(R"(x="{}" y="{}")", x, random.Range(-kReach.y, kReach.y));
}

/// No sprite has its natural size and one in four is turned, so that all of them are filtered.
std::string BusyScene() {
  std::string xml = R"(<scene><group component="Bustle"><box size="750 1334" color="sponge"/>)";
  const std::vector<PicturePtr> pictures = Picture::LoadFolder("Item");
  for (int i = 0; i < kSprites; ++i) {
    // Pictures are dealt out in turn. The index doubles as the angle, so sprite 4 has rotation 4,
    // sprite 8 has 8, and those between them have 0.
    xml += fmt::format(R"(<sprite ref="mover" picture="{}" size="83" rotation="{}" {}/>)",
                       pictures.at(i % pictures.size())->Name(), i % 4 == 0 ? i : 0, Somewhere());
  }
  for (int i = 0; i < kRigs; ++i) {
    // Speeds run from 1.00 to 1.39, so the rigs drift out of step although they share one clip.
    xml += fmt::format(
        R"(<rig data="Spine/Card/Chefs" clip="Chef_Bruno_01_Run" loop="true" speed="{}" {}/>)",
        1 + i * 0.01f, Somewhere());
  }
  for (int i = 0; i < kLabels; ++i) {
    xml += fmt::format(R"(<label ref="counter" style="outlined" {}/>)", Somewhere());
  }
  return xml + "</group></scene>";
}

std::unique_ptr<Host> OpenHost(const TempFolder& folder) {
  std::string error;
  // The fixed seed puts everything in the same places in each run, which keeps timings comparable.
  auto host = Host::Open({.dataFolder = folder.Path(), .seed = 1}, error);
  if (!host) throw std::runtime_error(error);
  return host;
}

void BusyFrame(benchmark::State& state, bool drawn) {
  // Declared before the game, so it is destroyed after it: the data folder outlasts the host that
  // uses it.
  const TempFolder folder;
  Application game(OpenHost(folder),
                   [] { Assets::Current().Overlay("Scenes/InitScene.xml", BusyScene()); });
  Bitmap screen(static_cast<int>(Screen::kDesignSize.x), static_cast<int>(Screen::kDesignSize.y));
  const auto frame = [&] {
    game.Step();
    // The undrawn variant times Step alone.
    if (!drawn) return;
    Canvas canvas(screen);
    DrawScene(canvas);
  };
  // Warm-up runs outside the timed loop, so the cost of first use stays out of the result. Errors
  // are checked after it, since a scene with parts that failed to load would be cheaper to draw
  // and look fast.
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  if (LoggedErrorCount() > 0) return state.SkipWithError("the scene is incomplete");
  for ([[maybe_unused]] auto iteration : state) frame();
}

BENCHMARK_CAPTURE(BusyFrame, drawn, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BusyFrame, undrawn, false)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cw
