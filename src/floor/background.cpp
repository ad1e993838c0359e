/*
 * Builds the stage's backdrop: a wall with a mirrored cap, a column of floor tiles and, on
 * request, a garden below the floor. Init sets the pictures and creates the tiles, so it has to
 * run before EndFloorAt, which repaints the lower tiles and places the hedge. The names of the
 * wall and tile pictures are kept so that they can be released on a change or on destruction.
 */
#include "floor/background.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/data/truncate.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/widgets/sprite.h"
#include "floor/background_tile.h"
#include "ui/resources/tycoon_resources.h"

namespace cw {
namespace {

constexpr std::string_view kFolder = "StageMap/Map_Stage";
constexpr std::string_view kGardenFolder = "StageMap/MapCommon";
constexpr std::string_view kLawn = "Ground_Lawn";
/// The hedge's kerb lies this far below the top of its picture.
constexpr float kKerbDepth = 0.3f;

/// Loads `wanted`, and lets go of the picture that `loaded` named before.
PicturePtr Exchange(std::string& loaded, std::string_view wanted) {
  TycoonResources& resources = TycoonResources::GetInstance();
  // Asking for the picture already held skips the release, so a stage with the same look keeps it.
  if (loaded != wanted) resources.RemoveSprite(loaded);
  loaded = wanted;
  return resources.GetLoadSprite(kFolder, wanted);
}

}  // namespace

CW_COMPONENT(Background);

int Background::TileCount(float minY, float maxY) {
  // The added tile covers the part row that truncation drops: heights 0 and -10 span 6.67 tiles,
  // which gives 7. The order of the two heights doesn't matter.
  return Truncate(static_cast<double>(std::abs(maxY - minY)) / kTileHeight) + 1;
}

void Background::Init(std::string_view strColor, std::string_view strWall, std::string_view strTile,
                      int tileCount) {
  RendererBakc2->SetPicture(Exchange(wallName, strWall));
  // Copies the wall's picture, so it has to follow the line that sets it.
  CapWall();
  mainCamera->SetBackgroundColor(Color::Parse(strColor).value_or(kWhite));

  const PicturePtr picture = Exchange(tileName, strTile);
  // The old tiles must be gone before new ones are added, because EndFloorAt takes a child's index
  // as its row.
  for (Object* old : Grid->Children()) old->DestroyNow();
  for (int row = 0; row < tileCount; ++row) {
    auto* tile = Instantiate<BackgroundTile>(*PrefabTile, Grid.Get());
    tile->Owner().SetLocalPosition({0, static_cast<float>(-row * kTileHeight)});
    tile->Init(picture);
  }
}

void Background::CapWall() {
  wallTop->SetPicture(RendererBakc2->GetPicture());
  const Object& wall = RendererBakc2->Owner();
  // The wall's size is in pixels and positions are in floor units, hence the division; the cap
  // sits one wall height above the wall.
  wallTop->Owner().SetLocalPosition(wall.LocalPosition() +
                                    Vec2{0, wall.Size().y / Object::kPixelsPerFloorUnit});
}

void Background::EndFloorAt(float y) {
  // With the grid at 0 and `y` at -10 this is 6.67, rounded up to 7: rows 0 to 6 keep the floor's
  // pattern and lawn starts at row 7. A `y` above the grid gives row 0.
  const float rows = (Grid->WorldPosition().y - y) / static_cast<float>(kTileHeight);
  const int firstLawnRow = std::max(0, static_cast<int>(std::ceil(rows)));
  const PicturePtr lawn = TycoonResources::GetInstance().GetLoadSprite(kGardenFolder, kLawn);
  const std::vector<Object*> tiles = Grid->Children();
  for (std::size_t row = firstLawnRow; row < tiles.size(); ++row) {
    tiles[row]->Get<BackgroundTile>()->Init(lawn);
  }
  // Row 7 puts the edge 10.5 below the grid's local position; the hedge goes 0.3 higher, so that
  // its kerb meets the edge.
  const float edge = Grid->LocalPosition().y - static_cast<float>(firstLawnRow * kTileHeight);
  hedge->Owner().SetLocalPosition({0, edge + kKerbDepth});
  hedge->Owner().SetActive(true);
}

void Background::OnDestroy() {
  TycoonResources::GetInstance().RemoveSprite(wallName);
  TycoonResources::GetInstance().RemoveSprite(tileName);
}

void Background::Bind(Binder& bind) {
  bind.Ref("mainCamera", mainCamera);
  bind.Ref("wall", RendererBakc2);
  bind.Ref("tiles", Grid);
  bind.Ref("PrefabTile", PrefabTile);
  bind.Ref("hedge", hedge);
  bind.Ref("wallTop", wallTop);
}

}  // namespace cw
