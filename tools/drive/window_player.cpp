/*
 * Answers whatever window or lesson is in front, one input or short wait at a time. Each step
 * follows a tutorial arrow if it can, then finds the front window, waits for it to settle, and
 * takes what it offers or closes it. Three flags remember what was already tried and are cleared
 * only when no window is in front, which keeps the player from going round in circles between
 * windows. A false result means that nothing is open, and the floor is free to be played.
 */
#include "drive/window_player.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

#include "drive/driver.h"
#include "drive/screen_view.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/object.h"
#include "mainscreen/tutorial/tutorial_arrow.h"
#include "state/card_data.h"
#include "state/me.h"
#include "state/shop_data.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/shop/shop_info.h"
#include "ui/popup/back_button_closeable.h"
#include "ui/popup/back_button_listener.h"

namespace cw {
namespace {

/// What a thrifty player takes from a window, best first. Videos pay at once and cost nothing;
/// gems and real money are never spent.
struct Takings {
  std::string_view window;
  // Unused places stay empty and are skipped when the buttons are tried.
  std::array<std::string_view, 5> buttons;
};

// The order of the rows matters as well: when no window is on the back button's stack, the first
// row that shows counts as the front window.
constexpr Takings kTakings[] = {
    {"PopupReward", {"BtnDouble", "BtnExit", "BtnSkip", "BtnStart", "BtnTouch"}},
    {"PopupQuestDetail", {"BtnClaim"}},
    {"PopupStageClear", {"BtnClaim"}},
    {"PopupOfflineReward", {"showAdButton", "btnGet"}},
    {"PopupTimeAttack", {"btnStart"}},
    {"PopupNewObject", {"btnNext"}},
    {"PopupNewFactory", {"btnEnter"}},
    {"PopupDailyReward", {"BtnClaim"}},
    {"PopupNutExchangeReward", {"btnAds", "btnOK"}},
    {"PopupShare", {"okBtn"}},
    {"PopupReview", {"noBtn"}},
    {"PopupIDFA", {"btnAllow"}},
};

constexpr std::string_view kLessonCover = "Cover";
constexpr std::string_view kShopWindow = "PopupShop";
/// A shop row's tab index counts its tab in hundreds.
constexpr int kTabIndexPerTab = 100;
constexpr std::string_view kSeatWindow = "PopupFactoryManager";
constexpr std::string_view kCardWindow = "PopupUpgradeCard";
constexpr std::string_view kInventoryWindow = "PopupCardInventory";
constexpr std::string_view kCloseButton = "btnClose";

/// Beats a window may take to offer what it gives before the player closes it.
constexpr int kBeatsToOpen = 12;
constexpr int kBeatsToSettle = 2;
// Beats count the steps spent on one window, whether they waited or tapped.
constexpr int kMostBeatsOnWindow = 120;
constexpr double kBeatSeconds = 0.25;
constexpr double kSecondsToRepeatLesson = 30;

const Takings* TakingsOf(std::string_view window) {
  for (const Takings& takings : kTakings) {
    if (takings.window == window) return &takings;
  }
  return nullptr;
}

std::string In(std::string_view window, std::string_view button) {
  return fmt::format("{}/{}", window, button);
}

}  // namespace

WindowPlayer::WindowPlayer(Driver& driver) : driver(driver), finger(driver) {}

// The back button's top entry decides. The table is searched for windows that show without being
// on that stack. An empty name means the bare floor.
std::string WindowPlayer::FrontWindow() {
  const back_button_closeable* top = back_button_listener::Top();
  if (top != nullptr) return top->Owner().Name();
  const ScreenView view;
  for (const Takings& takings : kTakings) {
    if (!view.FindAll(takings.window).empty()) return std::string(takings.window);
  }
  return {};
}

bool WindowPlayer::Act() {
  if (FollowLesson()) return true;
  const std::string front = FrontWindow();
  // The count starts again when the name changes, so a window that reopens at once under the same
  // name goes on with the old count.
  if (front != window) {
    window = front;
    beatsOnWindow = 0;
  }
  if (window.empty()) {
    // Passing from one window to another keeps the flags; they start afresh only here.
    openedCard = levelledCard = triedTab = false;
    return false;
  }
  // A window takes no taps while it opens, and one that keeps the player busy for long is left.
  if (++beatsOnWindow <= kBeatsToSettle) return Linger();
  // Closing is tried again at each later step for as long as the window stays in front.
  if (beatsOnWindow > kMostBeatsOnWindow) return Close(window);
  return Answer(window);
}

bool WindowPlayer::FollowLesson() {
  if (finger.Tap(kLessonCover)) return true;
  for (const Object* arrow : ScreenView().FindAll("TutorialArrow")) {
    const auto* pointer = arrow->Get<TutorialArrow>();
    const Object* target = pointer != nullptr ? pointer->Target() : nullptr;
    // IsNewLesson also records the target, so it comes after the null test, and a target that then
    // cannot be reached waits its turn like one that was tapped.
    if (target == nullptr || !IsNewLesson(*target)) continue;
    // Only the floor pans: an arrow in a window points at what is already in reach.
    if (finger.Tap(*target) || (FrontWindow().empty() && finger.PanTo(*target))) return true;
  }
  return false;
}

bool WindowPlayer::IsNewLesson(const Object& target) {
  // An arrow may point at what cannot be afforded yet; it is followed again only after a while.
  // Two arrows may show at once, so each keeps its own time.
  const std::int64_t now = driver.Frames();
  // Frames times the fixed step gives time in the game, which does not depend on how fast the
  // machine runs.
  const auto since = [now](std::int64_t frame) {
    return static_cast<double>(now - frame) * Time::kFixedStep;
  };
  std::erase_if(lessonFrames,
                [&](const auto& entry) { return since(entry.second) >= kSecondsToRepeatLesson; });
  // Expired entries are gone by now, so the insertion succeeds for a target that is new or due
  // again. The time of a target still listed is not renewed. The pointer serves as a key and is
  // not followed.
  return lessonFrames.try_emplace(&target, now).second;
}

// Windows with a routine of their own come first. The shop falls through to Close when no free
// chest can be taken, since it has no row in the table.
bool WindowPlayer::Answer(std::string_view front) {
  if (front == kSeatWindow) return Hire();
  if (front == kCardWindow) return LevelCard();
  if (front == kInventoryWindow) return OpenCard();
  if (front == kShopWindow && TakeFreeChest()) return true;
  if (const Takings* takings = TakingsOf(front)) {
    for (const std::string_view button : takings->buttons) {
      if (!button.empty() && finger.Press(In(front, button))) return true;
    }
    // With no button to press, steps 3 to 11 wait and the twelfth closes the window.
    if (beatsOnWindow < kBeatsToOpen) return Linger();
  }
  return Close(front);
}

std::vector<int> WindowPlayer::FreeChests() {
  std::vector<int> rows;
  ShopData& shop = Me::Home().shopData;
  for (const ShopRow* row : Metadata::Shop().ChestList()) {
    // Keeps rows that are priced in time, have a tab, and whose free chest can be opened now.
    if (row->IsTimePriceType() && row->tapIndex >= 0 &&
        shop.IsPossibleOpenFreeChest(row->Time_idx)) {
      rows.push_back(row->key);
    }
  }
  return rows;
}

bool WindowPlayer::TakeFreeChest() {
  for (const int idx : FreeChests()) {
    if (finger.Press(In(kShopWindow, fmt::format("Row{}/btnBuy", idx)))) return true;
    // Integer division gives the tab: an index of 250 lies in tab 2.
    const int tab = Metadata::Shop().GetInfo(idx)->tapIndex / kTabIndexPerTab;
    // One change of tab per visit. The next step then presses the row's button, and if that fails
    // the shop is closed instead of its tabs being tried in turn.
    if (!triedTab && finger.Tap(In(kShopWindow, fmt::format("Tab{}", tab)))) {
      triedTab = true;
      return true;
    }
  }
  return false;
}

// Equips the manager if it can. Otherwise it opens the manager's card once, and closes the seat
// when it comes back to it with the flag set.
bool WindowPlayer::Hire() {
  if (finger.Press(In(kSeatWindow, "BtnEquip"))) return true;
  if (!openedCard && finger.Tap(In(kSeatWindow, "ManagerItem/BtnClick"))) {
    openedCard = true;
    return true;
  }
  return Close(kSeatWindow);
}

std::vector<int> WindowPlayer::CardsToLevel() {
  std::vector<int> cards;
  for (const auto& [idx, card] : Me::Home().cards) {
    // The map may hold an index without a card.
    if (card && card->PossibleLevelup()) cards.push_back(idx);
  }
  return cards;
}

bool WindowPlayer::OpenCard() {
  // After one card was opened the list is empty, which leads straight to Close.
  for (const int idx : openedCard ? std::vector<int>{} : CardsToLevel()) {
    if (finger.Tap(In(kInventoryWindow, fmt::format("Card{}/BtnClick", idx)))) {
      openedCard = true;
      return true;
    }
  }
  return Close(kInventoryWindow);
}

bool WindowPlayer::LevelCard() {
  // One level per visit; the flag makes the next step close the card even if more levels could be
  // had.
  if (!levelledCard && finger.Press(In(kCardWindow, "BtnLevelup"))) {
    levelledCard = true;
    return true;
  }
  return Close(kCardWindow);
}

// Falls back on the back key when the close button cannot be tapped. It reports a step either way,
// so the caller does not take the floor to be free.
bool WindowPlayer::Close(std::string_view front) {
  if (finger.Tap(In(front, kCloseButton))) return true;
  driver.Back();
  return true;
}

bool WindowPlayer::Linger() {
  driver.Wait(kBeatSeconds);
  return true;
}

}  // namespace cw
