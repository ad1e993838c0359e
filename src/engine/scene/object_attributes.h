#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace cw {

class Object;
struct TemplateNode;

using AttributeReader = std::function<const std::string*(std::string_view name)>;

/// Applies the attributes that every element may have: name, pose, rectangle and so on.
void ApplyObjectAttributes(Object& object, const TemplateNode& node, const AttributeReader& read);

/// The nine points of a rectangle that have names, from "top-left" to "bottom-right", as shares of
/// it from its bottom left corner.
std::span<const std::pair<std::string_view, Vec2>> NamedPoints();

std::optional<bool> ParseFlag(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// Two numbers, or one for both.
std::optional<Vec2> ParseVec2(std::string_view text);

}  // namespace cw
