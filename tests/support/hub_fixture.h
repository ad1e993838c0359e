#pragma once

#include <string_view>

#include "mainscreen/main_ui.h"
#include "support/record_fixture.h"
#include "support/ui_fixture.h"

namespace cw {

/// The real main screen over a new player's record, with no floor beneath it.
class HubFixture : public UIFixture {
 protected:
  /// The first active object of that name under the hub, or null.
  Object* Shown(std::string_view name) const {
    Object* found = nullptr;
    hub.Owner().Visit(Search::Active, [&](Object& object) {
      if (found == nullptr && object.Name() == name) found = &object;
    });
    return found;
  }

  template <class T>
  int Count(Search search = Search::Active) const {
    return static_cast<int>(hub.Owner().GetAllInChildren<T>(search).size());
  }

  static void Wait(float seconds) { Step(static_cast<int>(seconds / Time::kFixedStep) + 1); }

  UserData& record = StartRecords();
  MainUI& hub = *Handle<MainUI>(Instantiate<MainUI>(MainUI::kTemplate));
};

}  // namespace cw
