/*
 * Finds pictures by name through a map that is built from two parallel lists, which binding fills.
 * Once the map has an entry it is not rebuilt, so later changes to the lists go unseen.
 */
#include "ui/resources/sprite_containers.h"

#include "engine/scene/scene.h"

namespace cw {

CW_COMPONENT(default_sprite_container);
CW_COMPONENT(background_obj_sprite_container);
CW_COMPONENT(portrait_sprite_container);

const sprite_container_base::Dictionary& sprite_container_base::dict() {
  if (!_dict.empty()) return _dict;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // A name without a picture maps to null. `Get` turns uneven lists away earlier, so this
    // matters to direct callers of `dict`.
    if (!names[i].empty()) _dict.emplace(names[i], i < sprites.size() ? sprites[i] : nullptr);
  }
  return _dict;
}

PicturePtr sprite_container_base::Get(std::string_view name, bool logging) {
  if (name.empty() || names.empty() || names.size() != sprites.size()) return nullptr;
  if (const auto found = dict().find(name); found != dict().end()) return found->second;
  if (logging) LogInfo("Unknown sprite : {}", name);
  return nullptr;
}

void sprite_container_base::Bind(Binder& bind) {
  bind.Value("names", names);
  std::vector<std::string> pictures;
  bind.Value("pictures", pictures);
  // Each listed picture adds one entry, whatever the load returns, which keeps positions in step
  // with `names`.
  for (const std::string& picture : pictures) sprites.push_back(Picture::Load(picture));
}

}  // namespace cw
