#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace cw {

class Object;
struct TemplateNode;

using AttributeReader = std::function<const std::string*(std::string_view name)>;

/// Applies the attributes that every element may have: name, pose, rectangle and so on.
void ApplyObjectAttributes(Object& object, const TemplateNode& node, const AttributeReader& read);

std::optional<bool> ParseFlag(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// Two numbers, or one for both.
std::optional<Vec2> ParseVec2(std::string_view text);

}  // namespace cw
