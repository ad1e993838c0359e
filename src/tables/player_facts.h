#pragma once

#include <memory>

namespace cw {

/// What the tables ask about the saved records, which live a layer above them.
///
/// The answers of this base class are those of a player who has not begun to play.
class PlayerFacts {
 public:
  virtual ~PlayerFacts() = default;

  static const PlayerFacts& Current();
  /// Lets `facts` answer for the rest of the run.
  static void Connect(std::unique_ptr<PlayerFacts> facts);

  /// Of the current game's record.
  virtual bool OwnsCard(int /*cardIdx*/) const { return false; }
  virtual int InvestLevel(int /*investIndex*/) const { return 0; }
  /// The lines of the current stage, open or not.
  virtual int LineCount() const { return 0; }

  /// Whether the event has not made its closing exchange, and was played or holds something that
  /// the exchange would give.
  virtual bool AwaitsClosingExchange(int /*eventId*/) const { return false; }
  virtual bool HoldsUpgradeItem(int /*eventId*/) const { return false; }
};

}  // namespace cw
