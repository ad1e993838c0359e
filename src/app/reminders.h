#pragma once

/// The local notifications that call an absent player back, one for each row of the push table.
namespace cw::Reminders {

void Schedule();

}  // namespace cw::Reminders
