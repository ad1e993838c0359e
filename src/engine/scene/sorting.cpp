/*
 * Gives components their drawing order settings: a named layer, whose rank comes from a text
 * asset, an order and a depth. Templates set them through Bind, code through the setters.
 */
#include "engine/scene/sorting.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/data/assets.h"
#include "engine/scene/scene.h"

namespace cw {
namespace {

struct SortingLayers {
  SortingLayers() {
    std::istringstream lines(Assets::Current().ReadText("sorting_layers", ".txt").value_or(""));
    // A name's rank is its line counted from 0, so the third line has rank 2 and moving lines
    // changes the order. Without the text, no layer is found.
    for (std::string line; std::getline(lines, line);) names.push_back(line);
  }

  std::vector<std::string> names;
};

}  // namespace

CW_COMPONENT(SortingGroup);
CW_COMPONENT(Panel);
CW_COMPONENT(Clip);
CW_ELEMENT(sorted, "SortingGroup");
CW_ELEMENT(panel, "Panel");
CW_ELEMENT(clip, "Clip");

void Sorting::SetLayer(std::string_view name) {
  const auto& names = PerRun<SortingLayers>().names;
  const auto found = std::ranges::find(names, name);
  // An unknown name is reported and leaves the earlier layer and rank in place.
  if (found == names.end()) return Assets::Current().ReportMissing("sorting layer", name);
  layerName = *found;
  layerRank = static_cast<int>(found - names.begin());
  hasLayer = true;
}

void Sorting::SetOrder(int value) {
  order = value;
  hasOrder = true;
}

void Sorting::Bind(Binder& bind) {
  if (std::string name; bind.Value("sorting-layer", name)) SetLayer(name);
  // The flag tells an order given as 0 from none given.
  if (bind.Value("order", order)) hasOrder = true;
}

void Sorted::Bind(Binder& bind) {
  sorting.Bind(bind);
  bind.Value("depth", depth);
}

float Panel::Alpha() const { return Owner().Alpha(); }
void Panel::SetAlpha(float alpha) { Owner().SetAlpha(alpha); }

}  // namespace cw
