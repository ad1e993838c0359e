/*
 * Works out what a sale pays and shows an amount on the floor. The overload with a record only
 * looks up the two factors and leaves the arithmetic to the other one, while ShowSale displays
 * what it is given and does nothing when there is no main UI.
 */
#include "floor/products/sale.h"

#include <string>

#include "core/color_string.h"
#include "core/const_string.h"
#include "core/util.h"
#include "engine/data/truncate.h"
#include "engine/scene/ui_root.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "state/tuning.h"
#include "state/user_data.h"
#include "ui/sound/sound_manager.h"

namespace cw {
namespace {

constexpr float kCoinSpread = 1;

}  // namespace

BigInt SaleAmount(const BigInt& price, int boostFactor, float cardSetValue) {
  const BigInt boosted = price * boostFactor;
  // Multiplying before dividing keeps the per cents in whole numbers: price 50, boost 2 and value
  // 1.5 give 100 * 150 / 100 = 150.
  return cardSetValue > 0 ? boosted * Truncate(cardSetValue * 100) / 100 : boosted;
}

BigInt SaleAmount(const BigInt& price, const UserData& record) {
  return SaleAmount(price, record.IsMultiplierActivated() ? Tuning().Ad_Double_value : 1,
                    record.getRelatedValue(E_RELATED_TYPE::REVENUE_ADD));
}

void ShowSale(const BigInt& amount, Vec2 floorPosition) {
  MainUI* mainUI = TycoonFacade::mainUI();
  if (mainUI == nullptr) return;
  SoundManager::PlayAmbient("sale_01");
  const std::string text = Util::ConvertNumberToShort(amount);
  mainUI->ShowGetPointEffect(text, ConstString::StrCoinImage, floorPosition, ColorString::white);
  if (amount <= 0) return;
  // The return above keeps out amounts that do not start with a digit from 1 to 9; a text that
  // starts with 3 sends 3 coins.
  mainUI->SpreadGoldObjects(UIRoot::FromFloor(floorPosition), text.front() - '0', kCoinSpread,
                            /*isUpperUI=*/false);
}

}  // namespace cw
