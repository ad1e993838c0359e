/*
 * Gives panels their sorting order and depth from a table by kind of UI, plus deltas. `OnCreate`
 * applies them and, if asked, lifts the window above the one in front, which `FrontPlace` finds
 * from the back key's list and the sibling windows. A lift goes into the deltas, so a later
 * `RefreshSortingOrder` keeps it, and closeables are rescored to match.
 */
#include "ui/popup/ui_panel_sort_order_setter.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/scene/scene.h"
#include "engine/scene/sorting.h"
#include "ui/popup/back_button_closeable.h"
#include "ui/popup/back_button_listener.h"
#include "ui/popup/popup_base_ui.h"

namespace cw {
namespace {

struct Kind {
  std::string_view name;
  PanelPlace place;
};

/// Indexed by `UIType`.
constexpr std::array<Kind, 16> kKinds{{
    {"SCENE_BASE_UI", {0, 0}},
    {"NORMAL", {10, 10}},
    {"INFO_UI", {40, 150}},
    {"SHOP", {70, 300}},
    {"CHARGE", {80, 350}},
    {"EVENT_UI", {90, 400}},
    {"MAIN_TOOLTIP", {100, 450}},
    {"PURCHASE_RESOURCE", {110, 500}},
    {"DROP_RESOURCE", {120, 550}},
    {"TOAST_MESSAGE", {215, 730}},
    {"TOAST_MESSAGE_BOTTOM", {216, 750}},
    {"HUD_RESOURCE", {200, 700}},
    {"LOADING", {220, 800}},
    {"SCENE_CHANGE", {230, 850}},
    {"ALL_LOCK_UI", {240, 900}},
    {"TOP_UI", {210, 720}},
}};

/// Leaves room for the effects and rigs that the window below keeps above its panel.
constexpr PanelPlace kLift{3, 20};

// An unknown kind is logged and gets 0, 0, the same as `SCENE_BASE_UI`.
PanelPlace PlaceOf(UIType type) {
  const auto index = static_cast<std::size_t>(type);
  if (index < kKinds.size()) return kKinds[index].place;
  LogError("unknown type {}", static_cast<int>(type));
  return {};
}

// Takes the two maxima apart, even from different panels: 13, 30 and 15, 20 give 15, 30.
void RaiseToPanelsOf(Object& window, PanelPlace& highest) {
  for (const Panel* panel : window.GetAllInChildren<Panel>()) {
    highest.sortingOrder = std::max(highest.sortingOrder, panel->SortingOrder());
    highest.depth = std::max(highest.depth, panel->Depth());
  }
}

/// The place of the back key's front window, or of a sibling window that the back key does not
/// know.
std::optional<PanelPlace> FrontPlace(const Object& newcomer) {
  std::optional<PanelPlace> highest;
  if (const back_button_closeable* front = back_button_listener::Top()) {
    highest = back_button_closeable::ConvertFromScore(front->Score());
    // The score dates from an earlier moment and covers one panel, so the live panels are measured
    // too.
    RaiseToPanelsOf(front->Owner(), *highest);
  }
  if (newcomer.Parent() == nullptr) return highest;
  for (Object* sibling : newcomer.Parent()->Children()) {
    const auto* window = sibling->Get<popup_base_ui>();
    if (window == nullptr || !window->is_valid_popup() || window->Closeable() != nullptr) continue;
    // Starts from 0, 0 when the back key knows no active window.
    if (!highest) highest.emplace();
    RaiseToPanelsOf(*sibling, *highest);
  }
  return highest;
}

}  // namespace

CW_COMPONENT(UIPanelSortOrderSetter);

int UIPanelSortOrderSetter::GetSortingOrder(UIType type) { return PlaceOf(type).sortingOrder; }

int UIPanelSortOrderSetter::GetDepth(UIType type) { return PlaceOf(type).depth; }

void UIPanelSortOrderSetter::RefreshSortingOrder() {
  Panel* panel = Owner().Get<Panel>();
  if (panel == nullptr) return;
  panel->SetSortingOrder(SortingOrder());
  panel->SetDepth(Depth());
}

void UIPanelSortOrderSetter::AdjustToTop() {
  const std::optional<PanelPlace> front = FrontPlace(Owner());
  const Panel* panel = Owner().Get<Panel>();
  if (!front || panel == nullptr) return;
  const PanelPlace top = *front;
  const PanelPlace own{panel->SortingOrder(), panel->Depth()};
  // Stays put only if it is above on both counts. Otherwise both deltas aim at the front's numbers
  // plus the lift: for a window at 10, 10 and a front at 13, 30 they are 6 and 40, which leads to
  // 16, 50.
  if (top.sortingOrder < own.sortingOrder && top.depth < own.depth) return;
  // Equal deltas for all setters keep the distances inside the window.
  for (auto* setter : Owner().GetAllInChildren<UIPanelSortOrderSetter>(Search::All)) {
    setter->AddExtraDepth(top.sortingOrder - own.sortingOrder + kLift.sortingOrder,
                          top.depth - own.depth + kLift.depth, /*refreshBackButtons=*/true);
  }
}

void UIPanelSortOrderSetter::AddExtraDepth(int sortOrder, int depth, bool refreshBackButtons) {
  sortOrderDelta += sortOrder;
  depthDelta += depth;
  RefreshSortingOrder();
  auto* closeable = Owner().Get<back_button_closeable>();
  // Comes after the deltas have changed, since `RecalculateScore` reads the numbers of a setter.
  if (refreshBackButtons && closeable != nullptr) closeable->RecalculateScore();
}

int UIPanelSortOrderSetter::Depth() const {
  // Without `adjustDepth` the depth delta has no effect here.
  if (adjustDepth) return GetDepth(sortingOrderType) + depthDelta;
  const Panel* panel = Owner().Get<Panel>();
  return panel != nullptr ? panel->Depth() : 0;
}

void UIPanelSortOrderSetter::Bind(Binder& bind) {
  bind.Value("order-delta", sortOrderDelta);
  bind.Value("depth-delta", depthDelta);
  bind.Value("adjust-depth", adjustDepth);
  bind.Value("auto-top", autoAdjustTop);
  std::string name;
  if (!bind.Value("kind", name)) return;
  const auto kind = std::ranges::find(kKinds, name, &Kind::name);
  if (kind == kKinds.end()) return bind.Error("unknown type " + name);
  // The index in the table is the enum value: "SHOP" is found at 3, so both lists must keep the
  // same order.
  sortingOrderType = static_cast<UIType>(kind - kKinds.begin());
}

void UIPanelSortOrderSetter::OnCreate() {
  // Must come first: `AdjustToTop` measures the window by the numbers on its panel.
  RefreshSortingOrder();
  if (autoAdjustTop) AdjustToTop();
}

}  // namespace cw
