#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace cw {

/// Builds the template at a resource path, named after its file. `OnCreate` and `OnEnable` have
/// run on return. Null, with an error logged, when the template is missing or malformed.
Object* Instantiate(std::string_view path, Object* parent = nullptr);

/// Builds the element that `model` came from once more, as it was authored, and active.
Object* Instantiate(const Object& model, Object* parent);

/// The component `T` on the root of a new instance.
template <class T, class Source>
T* Instantiate(const Source& source, Object* parent = nullptr) {
  Object* instance = Instantiate(source, parent);
  return instance != nullptr ? instance->Get<T>() : nullptr;
}

bool TemplateExists(std::string_view path);

}  // namespace cw
