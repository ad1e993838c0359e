/*
 * Builds objects from a template tree in two stages. `MakeObject` walks the tree depth first,
 * creates objects with their components and records them in `made` and their nodes in `nodes`.
 * `Finish` then goes over those records: it binds, connects wires, reports unread attributes,
 * creates, and last refreshes what is live, each pass ending before the next begins. The passes do
 * not clear the records, so each build takes a fresh builder.
 */
#include "engine/scene/template_builder.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/scene/object_attributes.h"
#include "engine/scene/registry.h"
#include "engine/scene/ui_root.h"

namespace cw {

Object* TemplateBuilder::Build(const NodePtr& node, Object* parent) {
  outside = parent;
  const Handle<Object> root = MakeObject(node, parent);
  Finish();
  return root.Get();
}

// The copy comes from the template of `model`, not from its present state; a model without a
// template gives null. The reference name is cleared and the object activated before `Finish`, so
// binding and waking already see both.
Object* TemplateBuilder::BuildCopy(const Object& model, Object* parent) {
  if (!model.source) return nullptr;
  const Handle<Object> root = MakeObject(model.source, parent);
  root->ref.clear();
  root->SetActive(true);
  Finish();
  return root.Get();
}

void TemplateBuilder::BuildScene(const NodePtr& scene) {
  for (const TemplateNode& node : scene->children) {
    // The pointer names one child but shares ownership of the whole scene tree, so an object's
    // `source` keeps that tree alive.
    if (Object* root = MakeObject(NodePtr(scene, &node), nullptr)) sceneRoots.push_back(root);
  }
  Finish();
}

Object* TemplateBuilder::MakeObject(const NodePtr& node, Object* parent) {
  const Registry::Element* element = Registry::FindElement(node->tag);
  if (element == nullptr || element->isAttachment) {
    node->ReportError("unknown element");
    return nullptr;
  }
  Object& object = Object::Create(node->tag, parent);
  object.source = node;
  object.ref = node->Text("ref");
  ApplyObjectAttributes(object, *node, [&](std::string_view name) { return Read(*node, name); });

  std::vector<Made> own = MakeComponents(*node, element->components, object);
  // Done before the children are made, so they are created under a root that already has its size
  // and scale.
  if (object.Get<UIRoot>() != nullptr) UIRoot::Claim(object);

  std::vector<Made> attached;
  for (const TemplateNode& child : node->children) {
    const Registry::Element* kind = Registry::FindElement(child.tag);
    if (kind == nullptr || !kind->isAttachment) {
      MakeObject(NodePtr(node, &child), &object);
      continue;
    }
    const std::string* ref = Read(child, "ref");
    for (const Made& attachment : MakeComponents(child, kind->components, object)) {
      if (ref != nullptr) attachment.component->ref = *ref;
      attached.push_back(attachment);
    }
  }
  // Added only after the recursion, which puts a child's components before its parent's: for A
  // holding B the list is B's, then A's own, then A's attachments.
  made.insert(made.end(), own.begin(), own.end());
  made.insert(made.end(), attached.begin(), attached.end());
  return &object;
}

std::vector<TemplateBuilder::Made> TemplateBuilder::MakeComponents(const TemplateNode& node,
                                                                   std::string_view builtIn,
                                                                   Object& object) {
  nodes.push_back(&node);
  // Called only to mark both attributes as read, since `Text` below does not.
  Read(node, "component");
  Read(node, "disabled");
  auto names = SplitWords(builtIn);
  for (const std::string_view name : SplitWords(node.Text("component"))) {
    // Built-in "A B" with "B C" in the template gives A, B, C.
    if (std::ranges::count(names, name) == 0) names.push_back(name);
  }
  const auto disabled = SplitWords(node.Text("disabled"));

  std::vector<Made> components;
  for (const std::string_view name : names) {
    auto component = Registry::Make(name);
    if (!component) {
      node.ReportError(fmt::format("unknown component '{}'", name));
      continue;
    }
    component->enabled = std::ranges::count(disabled, name) == 0;
    components.push_back({&object.Attach(std::move(component)), &node});
  }
  return components;
}

void TemplateBuilder::Finish() {
  BindComponents();
  for (const Wire& wire : wires) Connect(wire);
  for (const TemplateNode* node : nodes) ReportUnread(*node);
  for (const Made& each : made) each.component->Create();
  for (const Made& each : made) each.component->RefreshLive();
}

void TemplateBuilder::BindComponents() {
  const Object* previous = nullptr;
  for (const auto& [component, node] : made) {
    // The components of one object share their references.
    if (std::exchange(previous, component->owner) != component->owner) {
      // Claims are held back until the owner changes. This relies on the components of one object
      // standing together in `made`.
      for (Claim& claim : std::exchange(pendingClaims, {})) claims.insert(std::move(claim));
    }
    Binder binder(*this, *node, *component);
    component->Bind(binder);
  }
}

void TemplateBuilder::Connect(const Wire& wire) {
  // The nearest object that offers the handler wins, beginning with the wire's own.
  for (const Object* object = wire.object; object != nullptr; object = object->parent) {
    // From the back, so that a derived component's offer replaces its base's.
    for (auto offer = object->handlers.rbegin(); offer != object->handlers.rend(); ++offer) {
      if (offer->name == wire.handler) return offer->connect(*wire.signal);
    }
  }
  wire.node->ReportError(fmt::format("no component offers '{}'", wire.handler));
}

void TemplateBuilder::ReportUnread(const TemplateNode& node) const {
  for (const auto& attribute : node.attributes) {
    // Looked up by address, not by text, so two attributes with equal values stay apart.
    if (attribute.fromStyle || readValues.contains(&attribute.value)) continue;
    node.ReportError(fmt::format("nothing reads the attribute '{}'", attribute.name));
  }
}

const std::string* TemplateBuilder::Read(const TemplateNode& node, std::string_view name) {
  const std::string* value = node.Find(name);
  if (value != nullptr) readValues.insert(value);
  return value;
}

}  // namespace cw
