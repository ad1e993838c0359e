#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/scene/instantiate.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "support/journey.h"

namespace cw {
namespace {

using Templates = Journey;

/// The managers, and what the two scenes include, are bound by booting the game.
bool IsStanding(std::string_view path) {
  return path.starts_with("Prefabs/Manager/") ||
         std::ranges::any_of(Assets::Current().List("Scenes"), [path](const std::string& scene) {
           return Assets::Current().ReadText(scene)->find(fmt::format("path=\"{}\"", path)) !=
                  std::string::npos;
         });
}

// Any unknown reference, handler, attribute, picture, rig or text logs an error, which fails it.
TEST_F(Templates, EveryShippedTemplateBinds) {
  Run("wait 3");
  const auto files = Assets::Current().List("", ".xml");
  int built = 0;
  for (const std::string& file : files) {
    const auto path = Assets::ResourcePath(file);
    const bool isTemplate = path.starts_with("Prefabs/") || path.starts_with("QZWebview/");
    if (!isTemplate || IsStanding(path)) continue;

    SCOPED_TRACE(file);
    Object& holder = Object::Create("Holder", &TycoonFacade::mainUI()->Owner());
    holder.SetActive(false);
    EXPECT_NE(Instantiate(path, &holder), nullptr);
    holder.DestroyNow();
    ++built;
  }
  EXPECT_GT(built, 0);
  EXPECT_EQ(Assets::Current().MissingCount(), 0);
}

}  // namespace
}  // namespace cw
