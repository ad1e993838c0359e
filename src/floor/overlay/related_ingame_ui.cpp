/*
 * Fills the board with the stage's own factor and with the revenue bonus and upgrade discount read
 * from the player's record. Within this class only a change of language calls redrawValue, so the
 * owner has to ask for the first text. UpdatePos places the board, and a tap opens the related
 * popup.
 */
#include "floor/overlay/related_ingame_ui.h"

#include <string_view>

#include "core/game_type.h"
#include "engine/data/localization.h"
#include "engine/scene/scene.h"
#include "engine/scene/ui_root.h"
#include "engine/widgets/label.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/user_data.h"

namespace cw {
namespace {

// The bracketed codes colour the value alone, leaving the localized name in the label's own tint.
constexpr std::string_view kFactorPattern = "- {0}[FFA849] x{1}[-]";
constexpr std::string_view kDiscountPattern = "- {0}[FFA849] -{1}%[-]";

}  // namespace

CW_COMPONENT(RelatedIngameUI);

void RelatedIngameUI::Bind(Binder& bind) {
  bind.Ref("lbStat_Value_1", lbStat_Value_1);
  bind.Ref("lbRelated_Value_1", lbRelated_Value_1);
  bind.Ref("lbRelated_Value_2", lbRelated_Value_2);
  bind.Value("drop", drop);
  bind.Click("onClick_Related", &RelatedIngameUI::onClick_Related);
}

void RelatedIngameUI::OnCreate() {
  Localization::Current().changed.Connect(this, &RelatedIngameUI::redrawValue);
}

void RelatedIngameUI::redrawValue() {
  if (IsEventGame()) return;
  const UserData& record = Me::Home();
  const auto* row = record.CurrentStageData ? record.CurrentStageData->stageInfo() : nullptr;
  // Without a current stage or its table row the labels keep the text they had.
  if (row == nullptr) return;
  lbStat_Value_1->SetText(
      Format(kFactorPattern, Localize("str_obj_performance_stage_stat1"), row->GetAdd));
  lbRelated_Value_1->SetText(Format(kFactorPattern, Localize("str_obj_performance_related_stat1"),
                                    record.getRelatedValue(E_RELATED_TYPE::REVENUE_ADD)));
  lbRelated_Value_2->SetText(Format(kDiscountPattern, Localize("str_obj_performance_related_stat2"),
                                    record.getRelatedValue(E_RELATED_TYPE::UPGRADE_SALE)));
}

void RelatedIngameUI::UpdatePos(Vec2 pos) {
  // The drop is divided because it is in pixels while the position is in world units: a drop of
  // kPixelsPerUnit pixels lowers the board by one unit.
  Owner().SetWorldPosition(pos - Vec2{0, drop / UIRoot::kPixelsPerUnit});
}

void RelatedIngameUI::onClick_Related() {
  if (MainUI* main = TycoonFacade::mainUI()) main->OpenRelatedPopup();
}

}  // namespace cw
