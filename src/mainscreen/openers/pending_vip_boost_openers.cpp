// Openers whose popups are still being built: they log and open nothing.
#include "core/debug.h"
#include "mainscreen/main_ui.h"

namespace cw {

void MainUI::OpenVipPopup(const ShopRow*, std::string_view, Action) {
  LogWarning("vip popup not built");
}

void MainUI::OpenVipPopup_Event(Action) { LogWarning("event vip popup not built"); }

void MainUI::OpenAdsCurrencyPopup(int, int) { LogWarning("ads currency popup not built"); }

void MainUI::OpenAdsTimePopup(Action) { LogWarning("ads time popup not built"); }

}  // namespace cw
