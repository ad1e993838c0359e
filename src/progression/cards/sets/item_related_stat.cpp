/*
 * Draws one bonus of a card set in two steps: setData writes the texts and keeps the needed level,
 * then checkStat lights or dims the star and outlines against that level, so setData has to run
 * first.
 */
#include "progression/cards/sets/item_related_stat.h"

#include "core/const_string.h"
#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "tables/cards/related_stat_info.h"

namespace cw {
namespace {

constexpr Color kReachedOutline = Color::FromBytes(202, 69, 9);
constexpr Color kUnreachedOutline{0.5f, 0.5f, 0.5f};

}  // namespace

CW_COMPONENT(ItemRelatedStat);

void ItemRelatedStat::Bind(Binder& bind) {
  bind.Ref("spStar", spStar);
  bind.Ref("lbLevel", lbLevel);
  bind.Ref("lbValue", lbValue);
}

void ItemRelatedStat::setData(const RelatedStatRow& bonus) {
  needLevel = bonus.Stat_Lv;
  lbLevel->SetText(FormatValue(needLevel));
  lbValue->SetText(
      ConstString::GetRelatedStatType(static_cast<int>(bonus.Stat_Type), bonus.Stat_Value));
}

void ItemRelatedStat::checkStat(int level) {
  // Meeting the level is enough: a bonus at 10 is lit at level 10 and dim at 9.
  const bool isReached = level >= needLevel;
  const Color outline = isReached ? kReachedOutline : kUnreachedOutline;
  spStar->SetPicture(isReached ? "Card_Star" : "Card_Star_Dim");
  lbLevel->SetOutlineColor(outline);
  lbValue->SetOutlineColor(outline);
}

}  // namespace cw
