#pragma once

namespace cw {

/// The shop's tabs. The number is also the hundreds digit of a shop row's `tapIndex`.
enum class FocusTapIndexData { Package = 1, GachaBox, Currency, VIP };

}  // namespace cw
