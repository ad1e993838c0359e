#pragma once

namespace cw {

class UserData;
struct RelatedRow;

/// The level of the set's lowest card, a missing one counting as 0; -1 for a set without cards.
int LevelOfSet(const UserData& record, const RelatedRow& set);

}  // namespace cw
