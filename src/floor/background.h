#pragma once

#include <string>
#include <string_view>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace cw {

class Camera;
class Sprite;

/// The stage's wall, and the column of floor tiles below it.
class Background : public Component {
 public:
  /// In floor units.
  static constexpr double kTileHeight = 1.5;

  /// How many tiles cover the view between two heights.
  static int TileCount(float minY, float maxY);

  /// `strColor` is "RRGGBB"; anything else gives white.
  void Init(std::string_view strColor, std::string_view strWall, std::string_view strTile,
            int tileCount);

  void Bind(Binder& bind) override;

 private:
  void OnDestroy() override;

  Handle<Camera> mainCamera;
  Handle<Sprite> RendererBakc2;
  Handle<Object> Grid;
  Handle<Object> PrefabTile;
  std::string wallName;
  std::string tileName;
};

}  // namespace cw
