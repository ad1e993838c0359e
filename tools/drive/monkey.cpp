/*
 * Plays at random: each input is drawn by weight from absences, back keys, drags and taps, and
 * followed by a short random rest. Most taps and drag starts are aimed at a collider that a finger
 * would really hit. The dice belong to the driver, so whatever else draws from them shifts the
 * sequence. Points are in script coordinates, from the top left, and are flipped for the engine's
 * hit tests.
 */
#include "drive/monkey.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "drive/driver.h"
#include "drive/screen_view.h"
#include "engine/scene/collider.h"

namespace cw {
namespace {

constexpr std::string_view kQuitButton = "PopupNotice/btnOK";

// Out of 100 inputs; the rest are single taps.
constexpr int kAbsences = 1;
constexpr int kBackKeys = 6;
constexpr int kDrags = 10;
constexpr int kDoubleTaps = 13;

constexpr float kShareOfBlindTaps = 0.2f;
constexpr int kTriesToAim = 30;
constexpr int kLongestRestFrames = 10;
constexpr float kLongestAbsenceSeconds = 2 * 24 * 3600;

bool WouldQuit(Vec2 point) {
  const Collider* hit = PickUI(FlipY(point));
  return hit != nullptr && IsNamed(hit->Owner(), kQuitButton);
}

}  // namespace

Monkey::Monkey(Driver& driver) : driver(driver), dice(driver.Dice()) {}

void Monkey::Play(int inputs) {
  for (int i = 0; i < inputs; ++i) {
    Act();
    driver.Step(dice.Range(0, kLongestRestFrames));
  }
}

void Monkey::Act() {
  // The shares add up along the chain: 0 is an absence, 1 to 6 a back key, 7 to 16 a drag, 17 to
  // 29 a double tap and the rest single taps.
  const int roll = dice.Range(0, 100);
  if (roll < kAbsences) {
    // The power spreads absences evenly over magnitudes: a draw of 0 gives 1 second, 0.5 about 7
    // minutes, and 1 would give two days.
    driver.Away(std::pow(kLongestAbsenceSeconds, dice.Value()));
  } else if (roll < kAbsences + kBackKeys) {
    driver.Back();
  } else if (roll < kAbsences + kBackKeys + kDrags) {
    const Vec2 from = Target();
    if (!WouldQuit(from)) driver.Drag(from, AnyPoint());
  } else {
    const Vec2 point = Target();
    Tap(point);
    if (roll < kAbsences + kBackKeys + kDrags + kDoubleTaps) Tap(point);
  }
}

Vec2 Monkey::AnyPoint() { return Vec2{dice.Value(), dice.Value()} * Screen::Current().Size(); }

Vec2 Monkey::Target() {
  if (dice.Value() < kShareOfBlindTaps) return AnyPoint();
  std::vector<ScreenView::Item> items = ScreenView().Items();
  std::erase_if(items, [](const ScreenView::Item& item) { return item.collider == nullptr; });
  for (int tries = 0; tries < kTriesToAim && !items.empty(); ++tries) {
    const ScreenView::Item& item = items[dice.Range(0, static_cast<int>(items.size()))];
    const Vec2 point = item.rect.min + item.rect.Size() * Vec2{dice.Value(), dice.Value()};
    // An item may be partly covered, so a point counts only if the item's own collider is hit
    // first.
    if (ScreenView::HitAt(point) == item.collider) return FlipY(point);
  }
  return AnyPoint();
}

void Monkey::Tap(Vec2 point) {
  if (!WouldQuit(point)) driver.Tap(point);
}

}  // namespace cw
