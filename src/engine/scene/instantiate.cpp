/*
 * Turns a template path or an existing object into a new object tree by way of TemplateBuilder.
 */
#include "engine/scene/instantiate.h"

#include "engine/data/assets.h"
#include "engine/scene/template_builder.h"
#include "engine/scene/template_library.h"

namespace cw {

Object* Instantiate(std::string_view path, Object* parent) {
  const auto node = TemplateLibrary::Current().Load(path);
  return node ? TemplateBuilder().Build(node, parent) : nullptr;
}

Object* Instantiate(const Object& model, Object* parent) {
  return TemplateBuilder().BuildCopy(model, parent);
}

bool TemplateExists(std::string_view path) {
  // Only the path is resolved and nothing is parsed, so a malformed template counts as existing.
  return Assets::Current().Resolve(path, ".xml").has_value();
}

}  // namespace cw
