/*
 * Holds reminders in memory, each stamped with its due time when added, until a caller collects
 * those that have come due.
 */
#include "engine/host/notifications.h"

#include <algorithm>
#include <utility>

#include "engine/host/clock.h"

namespace cw {

void Notifications::Add(std::string id, std::string title, std::string text, double delaySeconds) {
  if (delaySeconds <= 0) return;
  std::erase_if(pending, [&id](const Notification& other) { return other.id == id; });
  pending.push_back(
      {std::move(id), std::move(title), std::move(text), clock.UtcNow().AddSeconds(delaySeconds)});
}

std::vector<Notification> Notifications::TakeDue() {
  if (pending.empty()) return {};
  const auto waits = [now = clock.UtcNow()](const Notification& entry) { return entry.due > now; };
  // Those still waiting move to the front, and the rest, an entry due exactly now included, form
  // the tail; both keep their order.
  const auto firstDue = std::stable_partition(pending.begin(), pending.end(), waits);
  std::vector<Notification> due(firstDue, pending.end());
  pending.erase(firstDue, pending.end());
  return due;
}

}  // namespace cw
