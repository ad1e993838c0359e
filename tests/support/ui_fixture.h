#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/base/screen.h"
#include "engine/data/assets.h"
#include "engine/input/input.h"
#include "engine/input/pointer_router.h"
#include "engine/scene/scene.h"
#include "engine/scene/ui_root.h"
#include "engine/scene/world.h"
#include "support/test_host.h"

namespace cw {

/// A UI built from a snippet of XML and worked by real input. Any logged error fails the test.
/// Points are design pixels from the middle of the screen, as in a template.
class UIFixture : public testing::Test {
 protected:
  void TearDown() override {
    World::Current().Clear();
    EXPECT_EQ(log.errors, std::vector<std::string>());
  }

  Object& Build(const std::string& xml) {
    const std::string path = "Test/Snippet" + std::to_string(root.ChildCount());
    Assets::Current().Overlay(path + ".xml", xml);
    return *Handle<Object>(Instantiate(path, &root));
  }

  Object& Named(std::string_view name) { return *Handle<Object>(root.FindDescendant(name)); }

  template <class T>
  T& Named(std::string_view name) {
    return *Handle<T>(Named(name).Get<T>());
  }

  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      Input::Current().BeginFrame();
      PointerRouter::Current().Update();
      World::Current().Step(Time::kFixedStep);
    }
  }

  static void Press(Vec2 point, int finger = 0) {
    Input::Current().Press(point + Screen::Current().Size() / 2, finger);
    Step();
  }

  static void Move(Vec2 point) {
    Input::Current().Move(point + Screen::Current().Size() / 2);
    Step();
  }

  static void Release(Vec2 point, int finger = 0) {
    Input::Current().Release(point + Screen::Current().Size() / 2, finger);
    Step();
  }

  static void Tap(Vec2 point) {
    Press(point);
    Release(point);
  }

  /// Presses and moves at an even speed; the finger stays down.
  static void Slide(Vec2 from, Vec2 to, int frames = 5) {
    Press(from);
    for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / frames));
  }

  LogCapture log;
  TestHost host;
  Object& root = UIRoot::Create();
};

}  // namespace cw
