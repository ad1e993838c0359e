#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace cw {

/// Pictures that a template lists under names of its own choosing.
class sprite_container_base : public Component {
 public:
  using Dictionary = std::map<std::string, PicturePtr, std::less<>>;

  /// Built on first use. Of two equal names the first counts.
  const Dictionary& dict();
  /// Null for an unknown name, and for every name when the two lists differ in length.
  PicturePtr Get(std::string_view name, bool logging = true);

  /// Reads the lists `names` and `pictures`.
  void Bind(Binder& bind) override;

  std::vector<std::string> names;
  std::vector<PicturePtr> sprites;

 private:
  Dictionary _dict;
};

// These three record where their pictures were gathered from; the game reads only the lists.

class default_sprite_container : public sprite_container_base {
 public:
  std::string directory = "/TempResources/";
  bool recursive = false;
};

class background_obj_sprite_container : public sprite_container_base {
 public:
  std::string directory = "/NotLoadResources/Stage";
  std::string containNameKey = "obj";
  bool recursive = true;
};

class portrait_sprite_container : public sprite_container_base {
 public:
  std::vector<std::string> directorys;
  bool recursive = false;
};

}  // namespace cw
