#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/template_node.h"

namespace cw {

/// Turns one expanded template into objects: makes them all, binds them all, then wakes them all.
class TemplateBuilder {
 public:
  using NodePtr = std::shared_ptr<const TemplateNode>;

  /// Null when the root is no element, or destroyed itself on waking.
  Object* Build(const NodePtr& node, Object* parent);
  Object* BuildCopy(const Object& model, Object* parent);
  void BuildScene(const NodePtr& scene);

 private:
  friend class Binder;

  struct Made {
    Component* component;
    const TemplateNode* node;
  };
  struct Wire {
    const TemplateNode* node;
    Object* object;
    std::string handler;
    Signal<>* signal;
  };
  /// A reference that a component has taken: what carries the name, and the name.
  using Claim = std::pair<const Tracked*, std::string>;

  Object* MakeObject(const NodePtr& node, Object* parent);
  std::vector<Made> MakeComponents(const TemplateNode& node, std::string_view builtIn,
                                   Object& object);
  void Finish();
  void BindComponents();
  static void Connect(const Wire& wire);
  void ReportUnread(const TemplateNode& node) const;

  /// Marks the attribute as read.
  const std::string* Read(const TemplateNode& node, std::string_view name);

  /// Where the search for a reference ends: a faulty popup must not borrow one from its parent.
  const Object* outside = nullptr;
  std::vector<Object*> sceneRoots;
  /// Children before their parent.
  std::vector<Made> made;
  std::vector<Wire> wires;
  std::vector<const TemplateNode*> nodes;
  std::unordered_set<const std::string*> readValues;
  std::set<Claim> claims;
  std::vector<Claim> pendingClaims;
};

}  // namespace cw
