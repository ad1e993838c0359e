#pragma once

namespace cw {

class EventData;
class UserData;
struct ShopRow;

/// The two premium passes of one event, as that event's record holds them. Pass A opens the
/// premium track of the pass and adds part-time hires and free chests; pass B adds a package on
/// top, and brings A with it when A is not owned yet.
///
/// It looks the record up at each use, so a purchase that completes after a game switch, or after
/// the event has ended, still reaches the event it was made for.
class PremiumPass {
 public:
  static constexpr int ATypeKey = 120001;
  static constexpr int BothTypeKey = 120002;
  static constexpr int BTypeKey = 120003;

  explicit PremiumPass(int eventType) : eventType(eventType) {}

  int EventType() const { return eventType; }
  bool OwnsA() const;
  bool OwnsB() const;
  /// What pass B costs now: the bundle with A, or B alone once A is owned.
  int BRowKey() const { return OwnsA() ? BTypeKey : BothTypeKey; }
  /// Null for a row that the shop table lacks.
  static const ShopRow* Row(int key);

  /// Opens pass A. Without `save` the caller saves.
  void setATypePremium(bool save) const;
  /// Opens pass B, and A with it, and grants B's package. Saves.
  void setBTypePremium() const;

 private:
  UserData& Record() const;
  EventData& Event() const;
  void GrantPackage() const;

  int eventType;
};

}  // namespace cw
