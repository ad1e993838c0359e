#pragma once

#include <string_view>

#include "engine/base/signal.h"
#include "engine/data/big_int.h"
#include "floor/rails/base_rail.h"

namespace cw {

class FactoryController;

/// The half-length rail at the top of the floor, on whose origin the press drops its cakes.
class StartRail : public BaseRail {
 public:
  void Init(std::string_view railAni, int layer) override;
  void Init(std::string_view railAni, int layer, int level, std::string_view colorName,
            int managerIdx, const BigInt& managerEquipPrice, Action createProduct);

  FactoryManager* Seat() const override;
  Object* TransFactory() const override { return guideAnchor.Get(); }

  void Bind(Binder& bind) override;

  Handle<FactoryController> FController;

 private:
  Handle<Object> guideAnchor;
};

}  // namespace cw
