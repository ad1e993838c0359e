#pragma once

#include <functional>
#include <memory>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace cw {

class Button;
class CardData;
class CardGaugeUI;
class Label;
class Sprite;
struct CardRow;

/// A manager card as every list and popup shows it: the piece `<card-cell>`, 174 by 240. A tap
/// opens the card's level-up popup.
class PopupCardInevntoryItem : public Component {
 public:
  /// The card of a cell that has not been filled yet.
  static constexpr int kNoCard = -1;

  struct Options {
    /// Only the inventory marks new cards.
    bool isInventory = false;
    bool possibleClick = true;
    /// Hears when a level-up made from this cell starts and stops playing.
    std::function<void(bool)> onEventShowing{};
    /// Runs when the level-up popup of an owned card has closed.
    Action onReset{};
  };

  /// `card` is null for a card that is not owned.
  void Init(std::shared_ptr<CardData> card, const CardRow& info, Options how);
  /// Clickable, and with no callbacks.
  void Init(std::shared_ptr<CardData> card, const CardRow& info);

  int CardIdx() const { return cardIdx; }
  const std::shared_ptr<CardData>& GetCardData() const { return data; }
  CardGaugeUI& Gauge() const { return *gauge; }

  /// Rings the cell, to draw the eye.
  void SetPossibleBatch(bool highlighted);
  void SetDim(bool dimmed);
  /// For a popup that stands the animated figure in its place.
  void HidePicture();
  /// The level-up popup will know that it lies over a card set.
  void SetRelatedItem() { relateItem = true; }
  void setEmptyData() { data = nullptr; }

  /// These two do nothing for a card that is not owned.
  void Reset();
  void Redraw();
  void OnClickItem();
  /// A pointer that comes or goes leaves the frame of the card's type.
  void OnHoverInOut();

  void Bind(Binder& bind) override;

 private:
  void Draw(const CardRow& info);

  Handle<Sprite> SpriteBackground;
  Handle<Sprite> SpriteBoundBackground;
  Handle<Sprite> SpriteSideBoundBackground;
  Handle<Sprite> SpriteImage;
  Handle<Sprite> SpriteBatch;
  Handle<Label> LabelName;
  Handle<Label> LabelBonus;
  Handle<CardGaugeUI> gauge;
  Handle<Button> BtnClick;
  Handle<Object> ObjectDim;
  Handle<Object> LevelFx;
  Handle<Object> redDotObject;

  int cardIdx = kNoCard;
  std::shared_ptr<CardData> data;
  Options options;
  bool relateItem = false;
};

}  // namespace cw
