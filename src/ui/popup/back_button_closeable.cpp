/*
 * Ranks a window for the back key by packing sorting order, depth and a wrapping creation number
 * into one integer. Enabling takes a fresh score and files the component in the list shared with
 * `back_button_listener`; disabling takes it out. The listener picks by score and calls `Close`,
 * which runs the delegator before the window's own closing.
 */
#include "ui/popup/back_button_closeable.h"

#include "engine/base/per_run.h"
#include "engine/scene/scene.h"
#include "engine/scene/sorting.h"
#include "ui/popup/back_button_listener.h"
#include "ui/popup/popup_base_ui.h"
#include "ui/popup/ui_panel_sort_order_setter.h"

namespace cw {
namespace {

struct CloseableIds {
  int count = 0;
};

}  // namespace

CW_COMPONENT(back_button_closeable);

// Order 23, depth 40 and id 5 give 23004005, from which `ConvertFromScore` gets 23 and 40 back.
// Depth must stay within 0 to 9999, or it spills into the order.
int back_button_closeable::GetScore(int sortingOrder, int depth, int id) {
  return sortingOrder * sortingOrderMag + depth * depthMag + id;
}

PanelPlace back_button_closeable::ConvertFromScore(int score) {
  return {score / sortingOrderMag, score % sortingOrderMag / depthMag};
}

void back_button_closeable::RecalculateScore(bool checkOrderSetter) {
  const auto* setter = checkOrderSetter ? Owner().GetInChildren<UIPanelSortOrderSetter>() : nullptr;
  if (setter != nullptr) {
    score = GetScore(setter->SortingOrder(), setter->Depth(), ui_id);
  } else if (const Panel* panel = Owner().Get<Panel>()) {
    score = GetScore(panel->SortingOrder(), panel->Depth(), ui_id);
  } else {
    score = kNoScore;
  }
}

void back_button_closeable::Close() {
  if (is_close_return) return;
  if (closeDelegator) {
    closeDelegator();
    if (is_close_delegator_return) return;
  }
  Object& closed = targetObj ? *targetObj : Owner();
  auto* window = closed.Get<popup_base_ui>();
  if (window == nullptr) return closed.Destroy();
  // A window already on its way out is left alone.
  if (window->is_valid_popup()) window->OnClickClose();
}

void back_button_closeable::Bind(Binder& bind) {
  if (std::string name; bind.Value("closes", name)) bind.Ref(name, targetObj);
}

void back_button_closeable::OnCreate() {
  int& count = PerRun<CloseableIds>().count;
  ui_id = count;
  // Wraps after 99 to 0, so that the id never reaches the digits of the depth.
  count = (count + 1) % depthMag;
}

void back_button_closeable::OnEnable() {
  RecalculateScore();
  if (score >= 0) back_button_listener::closeables().emplace_back(this);
}

void back_button_closeable::OnDisable() { std::erase(back_button_listener::closeables(), this); }

}  // namespace cw
