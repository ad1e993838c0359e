#pragma once

#include <span>
#include <string>

/// Reminders for a player who is away. The caller decides what they say, and when.
namespace cw::LocalNotification {

/// Asks for the permission to post.
void Init();
/// Due after `remainTime`, cut to whole seconds.
void CallNotification(int pushID, double remainTime, std::string title, std::string context);
/// Removes every pending one, whatever the ids.
void ClearNotification(std::span<const int> pushIDs = {});

}  // namespace cw::LocalNotification
