#pragma once

#include "engine/scene/component.h"
#include "tables/table_types.h"

namespace cw {

class Label;

/// The sum of one kind of bonus over all card sets.
class ItemRelatedTotalStat : public Component {
 public:
  /// Names the bonus that the row sums, and draws it.
  void setTotalData(E_RELATED_TYPE bonus);
  void redrawData();

  void Bind(Binder& bind) override;

 private:
  Handle<Label> lbTitle;
  Handle<Label> lbValue;
  E_RELATED_TYPE type = E_RELATED_TYPE::REVENUE_ADD;
};

}  // namespace cw
