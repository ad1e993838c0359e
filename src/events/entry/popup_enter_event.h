#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "ui/popup/popup_base_ui.h"
#include "ui/second_ticker.h"

namespace cw {

class Button;
class ItemEventEnterReward;
class Label;
class Layout;
class ProgressBar;
class ScrollView;
class Sprite;

/// The event window: the one screen through which the player looks at a live event before and
/// while it runs, and enters its game. Once the event has ended it holds the player at the
/// closing exchange, which brings the event's seeds and unclaimed pass rewards home, and it cannot
/// be closed before that is done.
class PopupEnterEvent : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/Event/PopupEnterEvent";

  using popup_base_ui::Show;
  /// Closes at once for an event that is neither announced, running nor over.
  void Show(int eventIdx);
  int EventIdx() const { return eventIdx; }

  /// Chooses and draws the open or the closed view.
  void DrawInfo();
  /// The state line, the time left and the enter button.
  void DrawTime();

  void OnClick();
  void OnClickExchange();
  /// Refused while an ended event awaits its exchange.
  void OnClickClose() override;

  void Bind(Binder& bind) override;

 private:
  void OnUpdate() override;

  /// The premium rewards of the pass's last steps, built once.
  void createRewardScrollItem();
  /// What the exchange gives.
  void DrawExchangeInfo();
  /// The template itself serves as the first cell of the open view.
  ItemEventEnterReward& AddCell(Layout& grid, bool useTemplate);
  void DrawRunning();
  std::string GetEventTitle() const;
  bool AwaitsExchange() const;

  Handle<Object> pfItemReward;
  Handle<Label> lbTitle;
  Handle<Label> lbTimeTitle;
  Handle<Label> lbTime;
  Handle<ProgressBar> sliderTime;
  Handle<Sprite> spBG;
  Handle<Sprite> spRewardTitleBG;
  Handle<Sprite> spRewardBG;
  Handle<ScrollView> scrollView;
  Handle<Layout> gridItem;
  Handle<Button> button;
  Handle<Label> lbBtnDetail;
  Handle<Label> lbBtnText;
  Handle<Button> exchangeButton;
  Handle<Object> btnClose;
  Handle<Label> eventItemValue;
  Handle<Label> boltItemValue;
  Handle<Label> lbPassRewardAll;
  Handle<ScrollView> scrollPassReward;
  Handle<Layout> gridPassReward;
  std::vector<Handle<Object>> openObjs;
  std::vector<Handle<Object>> closeObjs;

  /// The open view's cells, and the closed view's.
  std::vector<Handle<ItemEventEnterReward>> itemRewardList;
  std::vector<Handle<ItemEventEnterReward>> passRewardList;
  SecondTicker _timer;
  bool isOpendEvent = true;
  int eventIdx = 0;
};

}  // namespace cw
