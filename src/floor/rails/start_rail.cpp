/*
 * Sets up the rail of the press with the short belt. The longer Init builds on the shorter one and
 * then hands the rest to the press controller, which also holds the seat.
 */
#include "floor/rails/start_rail.h"

#include <utility>

#include "engine/scene/scene.h"
#include "floor/machines/factory_controller.h"
#include "floor/seats/factory_manager.h"

namespace cw {

CW_COMPONENT(StartRail);

void StartRail::Bind(Binder& bind) {
  BaseRail::Bind(bind);
  bind.Ref("Press", FController);
  bind.Ref("guideAnchor", guideAnchor);
}

void StartRail::Init(std::string_view railAni, int layer) {
  // Sets the layer here instead of calling BaseRail::Init, which would start the ordinary running
  // clip.
  SetLayerIndex(layer);
  RunTailBelt(railAni);
}

void StartRail::Init(std::string_view railAni, int layer, int level, std::string_view colorName,
                     int managerIdx, const BigInt& managerEquipPrice, Action createProduct) {
  Init(railAni, layer);
  FController->Init(level, colorName, managerIdx, managerEquipPrice, std::move(createProduct));
}

FactoryManager* StartRail::Seat() const { return FController->Manager.Get(); }

}  // namespace cw
