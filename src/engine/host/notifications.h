#pragma once

#include <string>
#include <vector>

#include "engine/data/date_time.h"

namespace cw {

class Clock;

struct Notification {
  std::string id;
  std::string title;
  std::string text;
  /// In UTC.
  DateTime due;
};

/// Reminders that wait for their time. They last as long as the program runs.
class Notifications {
 public:
  explicit Notifications(const Clock& clock) : clock(clock) {}

  void Authorize() { authorized = true; }
  bool IsAuthorized() const { return authorized; }

  /// Replaces a pending one with the same id. A delay of 0 or less is dropped.
  void Add(std::string id, std::string title, std::string text, double delaySeconds);
  void RemoveAll() { pending.clear(); }
  const std::vector<Notification>& Pending() const { return pending; }

  /// Removes those whose time has come, and returns them.
  std::vector<Notification> TakeDue();

 private:
  const Clock& clock;
  std::vector<Notification> pending;
  bool authorized = false;
};

}  // namespace cw
