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

/// The nearest ancestor that has a size, or none: then the screen surrounds the object.
const Object* SurroundingObject(const Object& object);
/// What a template's percentages and anchor measure against: the rectangle of the nearest
/// ancestor that has a size, or else the screen.
Rect SurroundingsOf(const Object& object);
/// Where `anchor`, a share of `surroundings`, lies in the object's parent's units.
Vec2 AnchorPointIn(const Rect& surroundings, Vec2 anchor, const Object& object);

std::optional<bool> ParseFlag(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// Two numbers, or one for both.
std::optional<Vec2> ParseVec2(std::string_view text);

}  // namespace cw
