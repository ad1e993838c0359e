#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"

namespace cw {

class Button;
class Label;
class Layout;
class Panel;
class Particles;
class ScrollView;
class Sprite;

/// Operations on the object tree that every screen shares. Sizes and colours are in
/// `ui_helper_looks.h`.
namespace UIHelper {

/// Puts a new instance at its parent's origin, unturned, unscaled and on the parent's layer.
Object* AdoptAtOrigin(Object* instance);

/// An instance of a template (a resource path, or an object to copy) at the origin of `parent`.
/// Null when the template is missing.
template <class Source>
Object* AddChild(Object* parent, const Source& source) {
  return AdoptAtOrigin(Instantiate(source, parent));
}

/// The same, giving the component on the instance's root.
template <class T, class Source>
T* AddChild(Object* parent, const Source& source) {
  Object* instance = AdoptAtOrigin(Instantiate(source, parent));
  return instance != nullptr ? instance->Get<T>() : nullptr;
}

/// Puts a new instance's root, but not its children, on its parent's layer.
Object* AdoptLayer(Object* instance);

/// These keep the template's own pose; the second also activates the instance.
template <class Source>
Object* AddChildWithTrans(Object* parent, const Source& source) {
  return AdoptLayer(Instantiate(source, parent));
}

template <class T, class Source>
T* AddChildWithTrans(Object* parent, const Source& source) {
  Object* instance = AdoptLayer(Instantiate(source, parent));
  if (instance == nullptr) return nullptr;
  instance->SetActive(true);
  return instance->Get<T>();
}

/// These all pass over an empty handle.
using cw::SetActive;
void SetActive(std::span<const Handle<Object>> objects, bool active);
void SetText(const Handle<Label>& label, std::string_view text);
void SetEnable(std::span<const Handle<Sprite>> sprites, bool enable);

/// The parent has no children on return; they are destroyed at the end of the frame.
void DestroyChildren(Object& parent);
void ClearGrid(Layout* grid);
void ClearTable(Layout* table);
void ClearGridNow(Layout& grid);

/// Fits a list's window between two corner markers, and lays its grid against the edge where the
/// list begins.
void StretchGrid(Object& listPanel, Object* gridObject, const Object& dialogStretchPanel,
                 const Object& pivotLeftTop, const Object& pivotRightBottom);
void StretchGridEx(Object& listPanel, Object* gridObject, const Object& dialogStretchPanel,
                   const Object& pivotLeftTop, const Object& pivotRightBottom, Vec2 extraScale);
void ResetGridPanel(ScrollView* panel, Layout& grid);
void ResetDragPanel(ScrollView& panel);
/// Makes the present place of every active button beneath `panel` its place of rest.
void RefreshButtonOffset(Object& panel, bool removeTweenPosition = true);

void SetLayerRecursively(Object* object, const std::string& layer);
/// These search parents first, beginning with `root` itself, and give null when nothing matches.
Object* FindLayerRecursively(Object& root, std::string_view layer);
Object* FindChild(Object& root, std::string_view childName, std::string_view anyParentName = {});
/// A scale that loses the object: an axis of 0, or one that is not a finite number. The tree is
/// flat, so the depth axis that could go wrong elsewhere has no counterpart here.
Object* FindWrongScaleTransform(Object& root);
/// The nearest panel on the object or above it.
Panel* GetParentPanel(const Object& object, bool parent_only = false);

void ResetDepth();
/// The next of a run of depths that starts at 101.
int panel_depth();
/// These reach the inactive objects of the subtree too.
void SetSpriteSortingOrder(Object& root, int order, std::string_view sortingLayer = {});
void SetParticleSortingOrder(Object& root, int order);
/// Removes nothing: an effect's emitters go with the effect, and stop by themselves.
inline void RemoveAllParticleSystem(Object& /*object*/) {}
/// One above the panel on `panelObject`.
void SetParticleSortingOrder(const Object* panelObject, Object* effect);
void AddWidgetDepth(Object& root, int delta);
/// Lifts every panel of `popup` above that of `baseUI`, in their present order.
void AdjustPopupDepth(Object& popup, const Object& baseUI);

void EnableButton(Button* button, bool enable);
void EnableButton(const Object& object, bool enable);
bool IsEnableButton(const Object& object);

/// Parks an anchored object below the screen, until its anchor places it.
void HideFromStart(Object& object);
void EnableAnchor(Object& root, bool enable);
/// Readies an effect to be shown inside a clipped list: the emitters of its tree, inactive ones
/// too, in order. Every drawable, an emitter too, is cut to the clip region that it is drawn in,
/// and each emitter keeps a look of its own, so there is no shared look to copy: what is left to
/// do is to hand the emitters back.
std::vector<Particles*> CreateClippingFXMaterials(Object* effect);
/// Swells the object at once, and lets it settle.
void PopupScale(Object& object, float duration = 0.2f, float scale = 1.2f);
void ShowPanel(const Object& object, float time);
void HidePanel(const Object& object, float time);
void ApplyTransform(Object& target, const Object& source);
void ApplyTransform(Object& target, Vec2 pos, Vec2 scale);

}  // namespace UIHelper
}  // namespace cw
