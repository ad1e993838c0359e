#pragma once

#include <string_view>

namespace cw {

struct PackageRow;

/// What a paid package gives. These run in the store's completion, after the view that asked may
/// have closed, so they take values and touch no view.
namespace PackagePurchase {

/// A rotating offer: its chest is opened and its last currency reward is paid at once; the
/// currency's icons fly when the chest's rewards are closed. `setsBuyer` marks the player as one
/// who has bought an offer. `spot` is "shop" or "popup".
void GrantRotatingOffer(int packageIdx, bool setsBuyer, std::string_view spot);

/// A fixed package of the shop: currencies at once, with their icons; the rest, chests opened as
/// often as their amount, in the reward popup.
void GrantFixedPackage(const PackageRow& package);

/// The last-event pack: every reward as an item, shown in the reward popup.
void GrantLastEventPack(const PackageRow& package);

/// Logs the first display of the current offer, once per offer.
void ReportFirstView(const PackageRow& package);

}  // namespace PackagePurchase
}  // namespace cw
