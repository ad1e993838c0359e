#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/data/json.h"
#include "state/tuning.h"
#include "support/record_fixture.h"
#include "support/test_host.h"

namespace cw {

/// A started game on small tables of round numbers (see state_test.cpp), so that rebalancing the
/// real ones cannot break these tests.
class StateTest : public testing::Test {
 protected:
  /// Running on the test host's first day, and closed by then.
  static constexpr int kEvent = 7;
  static constexpr int kClosedEvent = 8;

  static constexpr int kGems = DataIndex::CashIdx;
  static constexpr int kFreeGems = DataIndex::FreeCashIdx;
  static constexpr int kNut = DataIndex::UpgradeCardItem;
  static constexpr int kManagerA = 50201;
  static constexpr int kManagerB = 50202;
  static constexpr int kMachineCard = 50301;

  StateTest() { Start(); }

  static UserData& Home() { return Me::Home(); }
  static StageData& Stage() { return *Home().CurrentStageData; }
  static FactoryData& Line(int layer) { return *Stage().GetFactory(layer); }
  static QuestData& Quest(int order) { return *Stage().GetQuest(order); }

  /// Ends the process without a save, and starts again `seconds` later.
  void Kill(double seconds = 0);
  /// The same after what the application does on quitting.
  void Quit(double seconds = 0);
  /// Starts again with this text as the main record.
  void StartFrom(const std::string& text);
  Json Stored(int gameType = 0) const;

  LogCapture log;
  TestHost host;
  std::optional<RecordingScreen> screen;

 private:
  void Start();
};

}  // namespace cw
