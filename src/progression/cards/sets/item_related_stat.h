#pragma once

#include "engine/scene/component.h"

namespace cw {

class Label;
class Sprite;
struct RelatedStatRow;

/// One bonus of a card set, behind a star that lights up at the level written on it.
class ItemRelatedStat : public Component {
 public:
  void setData(const RelatedStatRow& bonus);
  void checkStat(int level);

  void Bind(Binder& bind) override;

 private:
  Handle<Sprite> spStar;
  Handle<Label> lbLevel;
  Handle<Label> lbValue;
  int needLevel = 0;
};

}  // namespace cw
