/*
 * Keeps the tables that lead from component names to factories and from template tags to elements,
 * filled by static initialisers through the macros.
 */
#include "engine/scene/registry.h"

#include <unordered_map>

namespace cw {
namespace {

// Built on first use, so that registrations from other source files' initialisers find it ready
// whatever their order. Keys are views: the text must outlive the table, as the macros' literals
// do.
std::unordered_map<std::string_view, Registry::Factory>& Factories() {
  static std::unordered_map<std::string_view, Registry::Factory> factories;
  return factories;
}

std::unordered_map<std::string_view, Registry::Element>& Elements() {
  static std::unordered_map<std::string_view, Registry::Element> elements{{"group", {}},
                                                                          {"add", {"", true}}};
  return elements;
}

}  // namespace

bool Registry::AddComponent(std::string_view name, Factory factory) {
  // For a duplicate name the first factory stays and the result is false.
  return Factories().emplace(name, factory).second;
}

bool Registry::AddElement(std::string_view tag, Element element) {
  return Elements().emplace(tag, element).second;
}

std::unique_ptr<Component> Registry::Make(std::string_view name) {
  const auto found = Factories().find(name);
  return found != Factories().end() ? found->second() : nullptr;
}

const Registry::Element* Registry::FindElement(std::string_view tag) {
  const auto found = Elements().find(tag);
  return found != Elements().end() ? &found->second : nullptr;
}

}  // namespace cw
