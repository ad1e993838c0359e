#include <gtest/gtest.h>

#include <string>

#include "engine/scene/instantiate.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "support/journey.h"

namespace cw {
namespace {

using Templates = Journey;

// Any unknown reference, handler, attribute, picture, rig or text logs an error, which fails it.
TEST_F(Templates, EveryShippedTemplateBinds) {
  Run("wait 3");
  const auto files = Assets::Current().List("", ".xml");
  int built = 0;
  for (const std::string& file : files) {
    const auto path = Assets::ResourcePath(file);
    const bool isTemplate = path.starts_with("Prefabs/") || path.starts_with("QZWebview/");
    // The run's one hub, its overlay and its managers are standing already.
    if (!isTemplate || path == MainUI::kTemplate || path.starts_with("Prefabs/Manager/")) continue;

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
