#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"

namespace cw {

/// The components and elements that templates can name. Filled before `main` by the macros below.
class Registry {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  struct Element {
    /// Component names, separated by spaces.
    std::string_view components;
    /// Adds its components to the enclosing object instead of making an object.
    bool isAttachment = false;
  };

  static bool AddComponent(std::string_view name, Factory factory);
  static bool AddElement(std::string_view tag, Element element);

  /// Null for an unknown name.
  static std::unique_ptr<Component> Make(std::string_view name);
  static const Element* FindElement(std::string_view tag);

  template <class T>
  static std::unique_ptr<Component> New() {
    return std::make_unique<T>();
  }
};

}  // namespace cw

/// In a component's source file: lets templates say `component="Type"`.
#define CW_COMPONENT(Type)                              \
  [[maybe_unused]] static const bool kComponent##Type = \
      ::cw::Registry::AddComponent(#Type, ::cw::Registry::New<Type>)

/// Makes `<tag>` an object with the named components.
#define CW_ELEMENT(tag, components)                   \
  [[maybe_unused]] static const bool kElement_##tag = \
      ::cw::Registry::AddElement(#tag, {components, false})

/// Makes `<tag>` a component of the enclosing object, with attributes and a `ref` of its own.
#define CW_ATTACHMENT(tag, components)                \
  [[maybe_unused]] static const bool kElement_##tag = \
      ::cw::Registry::AddElement(#tag, {components, true})
