#pragma once

#include <string>

#include "state/ports.h"

namespace cw {

class UserData;
struct ShopRow;

/// What the VIP offers share: the two kinds of VIP, their price texts, where their indicators show,
/// and what a paid purchase grants.
namespace VipOffer {

/// The VIP of the main game, which holds in every game, or the VIP of one event.
enum class Kind { Main, Event };

/// The row of a kind; null, and logged, when the shop has none.
const ShopRow* Row(Kind kind);
/// Whether the VIP of that kind is on: the main VIP for the main record, else for the current one.
bool IsActive(Kind kind);
/// "In effect" while the VIP is on, else the store's price; empty without a row or a product.
std::string PriceText(Kind kind, const ShopRow* row);
/// Whether the main screen shows the indicator of that kind.
bool IsIndicatorShown(Kind kind);

/// The completion of a VIP purchase. On success it grants the VIP, removes the ads, logs the
/// purchase from `spot` and redraws the main screen; it always lifts the dim. It runs once, perhaps
/// after the view that asked has closed, so it reaches no view.
void Complete(Kind kind, std::string_view spot, PurchaseResult result);

}  // namespace VipOffer
}  // namespace cw
