#pragma once

#include <string>
#include <string_view>

#include "engine/base/handle.h"
#include "floor/scene_object.h"

namespace cw {

class Rig;
struct MachineRow;

/// The animated body of a line's machine.
class FactoryMachine : public SceneObject {
 public:
  /// Without a row for `idx` it shows nothing.
  void Init(int idx, std::string_view topping);
  void UpdateAnimations(bool isAddon);

  /// The picture of the machine while its line is closed.
  std::string DefaultImage() const;
  /// The place in the draw order of the cakes that pass it.
  std::string Layer() const;
  int order() const;

  const std::string& RendererSortingLayer() const;
  void SetRendererSortingLayer(std::string_view layer);

  void Bind(Binder& bind) override;

 private:
  Handle<Rig> Player;
  const MachineRow* info = nullptr;
  std::string strTopping;
};

}  // namespace cw
