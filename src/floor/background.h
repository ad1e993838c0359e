#pragma once

#include <string>
#include <string_view>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace cw {

class Camera;
class Sprite;

/// The stage's wall, the column of floor tiles below it, and the garden where the floor ends.
class Background : public Component {
 public:
  /// In floor units.
  static constexpr double kTileHeight = 1.5;

  /// How many tiles cover the view between two heights.
  static int TileCount(float minY, float maxY);

  /// `strColor` is "RRGGBB"; anything else gives white.
  void Init(std::string_view strColor, std::string_view strWall, std::string_view strTile,
            int tileCount);

  /// From height `y` (floor units) down, the tiles show the garden's lawn behind a hedge, so that
  /// a view dragged past the last line looks out of the factory instead of over a bare floor.
  void EndFloorAt(float y);

  void Bind(Binder& bind) override;

 private:
  void OnDestroy() override;
  /// Above the wall, where a view below a notch starts higher than the design screen's, the wall
  /// goes on as its own mirror image, so that its stripes and cords run on to the screen's edge.
  void CapWall();

  Handle<Camera> mainCamera;
  Handle<Sprite> RendererBakc2;
  Handle<Object> Grid;
  Handle<Object> PrefabTile;
  Handle<Sprite> hedge;
  Handle<Sprite> wallTop;
  std::string wallName;
  std::string tileName;
};

}  // namespace cw
