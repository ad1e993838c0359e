#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/boot.h"
#include "drive/driver.h"
#include "engine/data/text.h"
#include "support/test_host.h"
#include "ui/popup/back_button_listener.h"

namespace cw {

/// A test that plays the whole game by real input.
///
/// A step that cannot be taken ends the test and says what was on screen. So does any error in the
/// log: a journey that provokes one checks `log.errors`, and then clears it.
class Journey : public testing::Test {
 protected:
  /// Starts a new player's game. `prepare` runs once, before the first boot and with the host open:
  /// the place to store a save or to overlay an asset.
  void Start(std::vector<std::string> settings = {}, Action prepare = {}) {
    options.settings = std::move(settings);
    game.emplace(options, [prepare = std::move(prepare)]() mutable {
      if (prepare) std::exchange(prepare, nullptr)();
      BootGame();
    });
  }

  /// Runs lines of a driver script, and returns the last answer.
  Json Run(std::string_view script) {
    if (!game) Start();
    Json last;
    for (const std::string_view line : Split(script, '\n')) {
      SCOPED_TRACE(line);
      if (Json answer = game->Run(line); !answer.IsNull()) last = std::move(answer);
    }
    return last;
  }

  /// Goes back out of every window.
  void DismissOffers() {
    while (back_button_listener::Top() != nullptr) Run("back\n wait 1");
  }

  /// Taps through a reward and the showing of any new card until `done`, for a minute at most.
  bool TapThroughReward(const std::function<bool()>& done) {
    Run("until PopupReward\n wait 1");
    for (int step = 0; step < 60 && !done(); ++step) {
      game->CanTap("BtnExit") ? game->Tap("BtnExit") : game->Tap(Vec2{375, 1300});
      game->Wait(1);
    }
    return done();
  }

  void TearDown() override {
    game.reset();
    for (const std::string& error : log.errors) ADD_FAILURE() << "logged: " << error;
  }

  LogCapture log;
  /// Set the clock or the seed here before `Start`.
  HostOptions options{.assetFolder = CAKEWORKS_TEST_ASSETS};
  std::optional<Driver> game;
};

}  // namespace cw
