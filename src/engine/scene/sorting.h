#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace cw {

/// A place in the draw order: sorting layer, then order. Later is in front.
class Sorting {
 public:
  /// The layers are listed back to front in "sorting_layers.txt".
  const std::string& LayerName() const { return layerName; }
  void SetLayer(std::string_view name);
  int LayerRank() const { return layerRank; }
  int Order() const { return order; }
  void SetOrder(int value);

  bool HasLayer() const { return hasLayer; }
  bool HasOrder() const { return hasOrder; }

  /// Reads `sorting-layer` and `order`.
  void Bind(Binder& bind);

 private:
  std::string layerName = "Default";
  int layerRank = 0;
  int order = 0;
  bool hasLayer = false;
  bool hasOrder = false;
};

/// What has a place of its own in the draw order.
class Sorted : public Component {
 public:
  const std::string& SortingLayer() const { return sorting.LayerName(); }
  void SetSortingLayer(std::string_view name) { sorting.SetLayer(name); }
  int SortingOrder() const { return sorting.Order(); }
  void SetSortingOrder(int order) { sorting.SetOrder(order); }
  /// Breaks ties of layer and order; the order of the tree breaks the rest.
  int Depth() const { return depth; }
  void SetDepth(int value) { depth = value; }
  const Sorting& Place() const { return sorting; }

  void Bind(Binder& bind) override;

 private:
  Sorting sorting;
  int depth = 0;
};

/// Gives its place in the draw order to everything beneath it that has none of its own. A group
/// takes what it does not name, layer or order, from the group above it.
class SortingGroup : public Sorted {};

/// The sorting group of a window, or of any other sheet of the UI.
class Panel : public SortingGroup {
 public:
  float Alpha() const;
  void SetAlpha(float alpha);
};

/// Cuts its subtree off at the object's rectangle, for drawing and for taps.
class Clip : public Component {};

}  // namespace cw
