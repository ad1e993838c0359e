#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/object.h"

namespace cw {

class TemplateBuilder;
struct TemplateNode;

/// Connects a component to its element of a template. Every mismatch, and every attribute that no
/// component reads, is an error that names the file and line. See docs/templates.md.
class Binder {
 public:
  /// Reads an attribute when it is there, and tells whether it was. Lists are separated by spaces;
  /// one number serves for both parts of a `Vec2`; a colour is "#RRGGBB[AA]" or a palette name.
  bool Value(std::string_view name, bool& value);
  bool Value(std::string_view name, int& value);
  bool Value(std::string_view name, float& value);
  bool Value(std::string_view name, Vec2& value);
  bool Value(std::string_view name, Color& value);
  bool Value(std::string_view name, std::string& value);
  bool Value(std::string_view name, std::vector<float>& values);
  bool Value(std::string_view name, std::vector<std::string>& values);

  /// The choices are pairs of a word and its meaning.
  template <class E, class Choices = std::initializer_list<std::pair<std::string_view, E>>>
  bool Enum(std::string_view name, E& value, const Choices& choices) {
    std::string word;
    if (!Value(name, word)) return false;
    for (const auto& [choice, meaning] : choices) {
      if (choice != word) continue;
      value = meaning;
      return true;
    }
    return Malformed(name);
  }

  /// The object, or its component of type `T`, marked `ref="name"`: beneath this element, else
  /// the nearest one around it. References that an inner component took are the last resort.
  template <class T>
  void Ref(std::string_view name, Handle<T>& target) {
    target = static_cast<T*>(FindOne(name, Cast<T>, /*required=*/true));
  }
  /// Looks only beneath this element, and only at references that no inner component took.
  template <class T>
  void OptionalRef(std::string_view name, Handle<T>& target) {
    target = static_cast<T*>(FindOne(name, Cast<T>, /*required=*/false));
  }
  /// All of that name beneath this element, in the order of the file. There may be none.
  template <class T>
  void Refs(std::string_view name, std::vector<Handle<T>>& targets) {
    targets.clear();
    for (Tracked* found : FindAll(name, Cast<T>)) targets.emplace_back(static_cast<T*>(found));
  }

  /// Offers an operation to the event attributes (`click="name"`) on and beneath this element.
  template <class T, class Result>
  void Click(std::string_view name, Result (T::*method)()) {
    Offer(name, [self = static_cast<T*>(&component), method](Signal<>& signal) {
      signal.Connect(self, method);
    });
  }
  /// Connects `signal` to the operations that the attribute names.
  void Event(std::string_view attribute, Signal<>& signal);

  /// Reads each child element `<tag>` of an attachment with a binder of its own.
  void Children(std::string_view tag, const std::function<void(Binder&)>& read);

  void Error(std::string_view message) const;

 private:
  friend class TemplateBuilder;
  using Caster = Tracked* (*)(Object&, Component*);

  struct Match {
    Tracked* target;
    /// The object or attachment that carries the name.
    const Tracked* marked;
  };

  template <class T>
  static Tracked* Cast(Object& object, Component* attachment) {
    if constexpr (std::same_as<T, Object>) {
      return &object;
    } else {
      return attachment != nullptr ? dynamic_cast<T*>(attachment) : object.Get<T>();
    }
  }

  Binder(TemplateBuilder& builder, const TemplateNode& node, Component& component)
      : builder(builder), node(node), component(component) {}

  template <class T, class Parser>
  bool Parse(std::string_view name, T& value, Parser parse);
  bool Malformed(std::string_view name) const;
  std::vector<Object*> Surroundings() const;
  static std::vector<Match> Matches(Object& root, std::string_view name, Caster cast);
  std::vector<Match> Unclaimed(std::vector<Match> matches, std::string_view name) const;
  Tracked* FindOne(std::string_view name, Caster cast, bool required);
  std::vector<Tracked*> FindAll(std::string_view name, Caster cast);
  void Offer(std::string_view name, std::function<void(Signal<>&)> connect);

  TemplateBuilder& builder;
  const TemplateNode& node;
  Component& component;
};

}  // namespace cw
