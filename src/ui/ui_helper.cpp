/*
 * Helpers that work on an object and the tree beneath it: placing new instances, clearing and
 * laying out lists, searching, ordering what is drawn, and short show or hide effects. Nearly all
 * are stateless and act on the tree at once; the exceptions are the run's depth counter and the
 * fades and scalings, which leave a tween running. Many accept null and then do nothing, so
 * results can be passed from one to the next unchecked, but those that take references need a live
 * object.
 */
#include "ui/ui_helper.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/anim/particles.h"
#include "engine/anim/tweens.h"
#include "engine/base/per_run.h"
#include "engine/base/screen.h"
#include "engine/widgets/anchor.h"
#include "engine/widgets/button.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sprite.h"

namespace cw::UIHelper {
namespace {

// Holds the last depth handed out. `panel_depth` increments before it returns, so the first result
// after a reset is 101.
struct DepthCounter {
  int sDepth = 100;
};

// Goes depth first in child order: a match deep inside the first child is found before the second
// child itself is looked at.
template <class Matches>
Object* FindFirst(Object& root, const Matches& matches) {
  if (matches(root)) return &root;
  for (Object* child : root.Children()) {
    if (Object* found = FindFirst(*child, matches)) return found;
  }
  return nullptr;
}

// Setting a layer carries down to the descendants, so all layers are noted first and then written
// back. This relies on the visit giving the root first and parents before their children; a child
// written before its parent would be overwritten.
void SetOwnLayer(Object& root, const std::string& layer) {
  std::vector<std::pair<Object*, std::string>> layers;
  root.Visit(Search::All, [&](Object& object) { layers.emplace_back(&object, object.Layer()); });
  layers.front().second = layer;
  for (const auto& [object, kept] : layers) object->SetLayer(kept);
}

// Fades the first panel found on the object or beneath it, and does nothing without one. Only the
// alpha is tweened; the object's active state is left alone.
void FadePanel(const Object& object, float time, float alpha) {
  if (Panel* panel = object.GetInChildren<Panel>()) AlphaTween::Begin(panel->Owner(), time, alpha);
}

}  // namespace

Object* AdoptAtOrigin(Object* instance) {
  // An instance without a parent has no origin or layer to adopt, so it is returned as it came.
  if (instance == nullptr || instance->Parent() == nullptr) return instance;
  ApplyTransform(*instance, {0, 0}, {1, 1});
  instance->SetRotation(0);
  return AdoptLayer(instance);
}

Object* AdoptLayer(Object* instance) {
  if (instance == nullptr || instance->Parent() == nullptr) return instance;
  const std::string& layer = instance->Parent()->Layer();
  // The tree is walked only when the layers differ. Children keep their own layers even if the
  // root's changes.
  if (instance->Layer() != layer) SetOwnLayer(*instance, layer);
  return instance;
}

void SetActive(std::span<const Handle<Object>> objects, bool active) {
  for (const Handle<Object>& object : objects) SetActive(object, active);
}

void SetText(const Handle<Label>& label, std::string_view text) {
  if (label) label->SetText(text);
}

void SetEnable(std::span<const Handle<Sprite>> sprites, bool enable) {
  for (const Handle<Sprite>& sprite : sprites) {
    if (sprite) sprite->SetEnabled(enable);
  }
}

void DestroyChildren(Object& parent) {
  for (Object* child : parent.Children()) {
    // Destruction waits for the end of the frame, so the child is hidden and detached now;
    // otherwise a layout run in the same frame would still count it.
    child->SetActive(false);
    child->Destroy();
    child->SetParent(nullptr);
  }
}

void ClearGrid(Layout* grid) {
  if (grid != nullptr) DestroyChildren(grid->Owner());
}

void ClearTable(Layout* table) { ClearGrid(table); }

void ClearGridNow(Layout& grid) {
  for (Object* child : grid.Owner().Children()) child->DestroyNow();
}

void StretchGrid(Object& listPanel, Object* gridObject, const Object& dialogStretchPanel,
                 const Object& pivotLeftTop, const Object& pivotRightBottom) {
  StretchGridEx(listPanel, gridObject, dialogStretchPanel, pivotLeftTop, pivotRightBottom, {1, 1});
}

// The window is the box between the markers, times the smaller axis of the dialog's scale and the
// extra scale. Markers at (-200, 150) and (200, -150) span 400 x 300; with a dialog scale of (1.5,
// 1.2) and no extra scale the window becomes 480 x 360. Its centre is placed midway between the
// markers in world space.
void StretchGridEx(Object& listPanel, Object* gridObject, const Object& dialogStretchPanel,
                   const Object& pivotLeftTop, const Object& pivotRightBottom, Vec2 extraScale) {
  const float scale =
      std::min(dialogStretchPanel.LocalScale().x, dialogStretchPanel.LocalScale().y);
  const Vec2 span = pivotLeftTop.LocalPosition() - pivotRightBottom.LocalPosition();
  const Vec2 corner = pivotLeftTop.WorldPosition();
  const Vec2 middle = Lerp(corner, pivotRightBottom.WorldPosition(), 0.5f);
  listPanel.SetSize(Vec2{std::abs(span.x), std::abs(span.y)} * extraScale * scale);
  listPanel.SetWorldPosition(middle);
  if (gridObject == nullptr) return;

  gridObject->SetLocalScale(scale);
  Grid* grid = gridObject->Get<Grid>();
  if (grid == nullptr) return;
  // Zero columns means one endless row: the grid is pinned by its left middle to the left edge and
  // grows to the right. Otherwise it is pinned by its top middle to the top edge and grows
  // downwards.
  const bool isRow = grid->Columns() == 0;
  gridObject->SetPivot(isRow ? Vec2{0, 0.5f} : Vec2{0.5f, 1});
  gridObject->SetWorldPosition(isRow ? Vec2{corner.x, middle.y} : Vec2{middle.x, corner.y});
  grid->Reposition();
}

void ResetGridPanel(ScrollView* panel, Layout& grid) {
  if (panel != nullptr) ResetDragPanel(*panel);
  grid.Reposition();
  // This comes after the layout, so that no running tween pulls a button away from its new place.
  RefreshButtonOffset(grid.Owner());
  // Switching off and on restarts what reacts to being enabled beneath the grid. It also leaves
  // the grid active, even if it was inactive before.
  grid.Owner().SetActive(false);
  grid.Owner().SetActive(true);
}

void ResetDragPanel(ScrollView& panel) { panel.SetPosition({0, 0}); }

void RefreshButtonOffset(Object& panel, bool removeTweenPosition) {
  if (!removeTweenPosition) return;
  for (const Button* button : panel.GetAllInChildren<Button>()) {
    // The tween may sit on the button or anywhere beneath it, but only the first one found is
    // stopped.
    if (auto* tween = button->Owner().GetInChildren<PositionTween>(Search::All)) tween->Stop();
  }
}

void SetLayerRecursively(Object* object, const std::string& layer) {
  if (object != nullptr) object->SetLayer(layer);
}

Object* FindLayerRecursively(Object& root, std::string_view layer) {
  return FindFirst(root, [layer](const Object& object) { return object.Layer() == layer; });
}

// With `anyParentName`, the first object of that name becomes the start of the second search.
// Other objects of the same name are not tried, and the start itself can match `childName`.
Object* FindChild(Object& root, std::string_view childName, std::string_view anyParentName) {
  Object* start = anyParentName.empty() ? &root : FindChild(root, anyParentName);
  if (start == nullptr) return nullptr;
  return FindFirst(*start,
                   [childName](const Object& object) { return object.Name() == childName; });
}

Object* FindWrongScaleTransform(Object& root) {
  return FindFirst(root, [](const Object& object) {
    const Vec2 scale = object.LocalScale();
    const auto isWrong = [](float axis) { return axis == 0 || !std::isfinite(axis); };
    return isWrong(scale.x) || isWrong(scale.y);
  });
}

Panel* GetParentPanel(const Object& object, bool parent_only) {
  // With `parent_only` the search begins one step up, so a panel on the object itself is passed
  // over. A root object then gives null.
  const Object* start = parent_only ? object.Parent() : &object;
  return start != nullptr ? start->GetInParents<Panel>() : nullptr;
}

void ResetDepth() { PerRun<DepthCounter>() = {}; }

int panel_depth() { return ++PerRun<DepthCounter>().sDepth; }

void SetSpriteSortingOrder(Object& root, int order, std::string_view sortingLayer) {
  for (Sprite* sprite : root.GetAllInChildren<Sprite>(Search::All)) {
    sprite->SetSortingOrder(order);
    if (!sortingLayer.empty()) sprite->SetSortingLayer(sortingLayer);
  }
}

void SetParticleSortingOrder(Object& root, int order) {
  for (auto* emitter : root.GetAllInChildren<Particles>(Search::All))
    emitter->SetSortingOrder(order);
}

void SetParticleSortingOrder(const Object* panelObject, Object* effect) {
  const Panel* panel = panelObject != nullptr ? panelObject->Get<Panel>() : nullptr;
  if (panel != nullptr && effect != nullptr)
    SetParticleSortingOrder(*effect, panel->SortingOrder() + 1);
}

std::vector<Particles*> CreateClippingFXMaterials(Object* effect) {
  if (effect == nullptr) return {};
  return effect->GetAllInChildren<Particles>(Search::All);
}

void AddWidgetDepth(Object& root, int delta) {
  for (auto* widget : root.GetAllInChildren<Drawable>(Search::All))
    widget->SetDepth(widget->Depth() + delta);
}

// Depth and sorting order are lifted separately, each by one amount for all panels, which keeps
// the gaps between them. With a base depth of 5 and popup depths of -2 and 3, the lift is 5 + 2 +
// 1 = 8, giving 6 and 11.
void AdjustPopupDepth(Object& popup, const Object& baseUI) {
  const Panel* base = GetParentPanel(baseUI);
  if (base == nullptr) return;
  const auto panels = popup.GetAllInChildren<Panel>(Search::All);
  // Starting at 0 means that only negative values add to the lift; a popup whose lowest depth is 4
  // is still raised by the full base depth plus 1.
  int lowDepth = 0;
  int lowOrder = 0;
  for (const Panel* panel : panels) {
    lowDepth = std::min(lowDepth, panel->Depth());
    lowOrder = std::min(lowOrder, panel->SortingOrder());
  }
  const int depthLift = std::max(base->Depth(), 0) - lowDepth + 1;
  const int orderLift = std::max(base->SortingOrder(), 0) - lowOrder + 1;
  for (Panel* panel : panels) {
    panel->SetDepth(panel->Depth() + depthLift);
    panel->SetSortingOrder(panel->SortingOrder() + orderLift);
  }
}

void EnableButton(Button* button, bool enable) {
  if (button != nullptr) button->SetEnabled(enable);
}

void EnableButton(const Object& object, bool enable) {
  for (Button* button : object.GetAll<Button>()) button->SetEnabled(enable);
}

bool IsEnableButton(const Object& object) {
  // An object without buttons counts as enabled.
  return std::ranges::all_of(object.GetAll<Button>(), &Button::IsEnabled);
}

void HideFromStart(Object& object) {
  const Anchor* anchor = object.Get<Anchor>();
  // Without an enabled anchor nothing would bring the object back, so it stays where it is.
  if (anchor != nullptr && anchor->IsEnabled())
    object.SetLocalPosition({0, -Screen::Current().Pixels().y});
}

void EnableAnchor(Object& root, bool enable) {
  for (Anchor* anchor : root.GetAllInChildren<Anchor>(Search::All)) anchor->SetEnabled(enable);
}

void PopupScale(Object& object, float duration, float scale) {
  const ScaleTween* tween = object.Get<ScaleTween>();
  // A scaling may still be under way, so its target is taken as the resting scale. Reading the
  // present scale instead would let quick repeats add up: 1.2, then up to 1.44.
  const Vec2 rest = tween != nullptr ? tween->to : object.LocalScale();
  object.SetLocalScale(rest * scale);
  ScaleTween::Begin(object, duration, rest);
}

void ShowPanel(const Object& object, float time) { FadePanel(object, time, 1); }

void HidePanel(const Object& object, float time) { FadePanel(object, time, 0); }

void ApplyTransform(Object& target, const Object& source) {
  ApplyTransform(target, source.LocalPosition(), source.LocalScale());
}

void ApplyTransform(Object& target, Vec2 pos, Vec2 scale) {
  target.SetLocalScale(scale);
  target.SetLocalPosition(pos);
}

}  // namespace cw::UIHelper
