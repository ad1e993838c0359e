#pragma once

#include <string>

namespace cw {

class Label;
class Object;
struct ShopRow;

/// What the package views share in drawing a row.
namespace PackageLook {

/// "x300".
std::string Times(int amount);
/// The picture of an item: nuts are seeds in an event game.
std::string ItemIcon(int itemIdx);
/// The price before the discount, as a bare number: "9.98" for twice "4.99". Empty without it.
std::string FormerPrice(const ShopRow& row);

/// The price of a package's row, with the former one struck out above it when there is one.
void DrawPrices(const ShopRow& row, Label& price, Label& former, Object& strikeLine);

}  // namespace PackageLook
}  // namespace cw
