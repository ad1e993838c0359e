/*
 * Fills a component's fields from the attributes of its template element and finds the objects it
 * refers to. The Value overloads all go through Parse, which leaves the field alone unless the
 * text is good. References are looked up by name with Matches, first beneath the component's owner
 * and then, if required, around it. Claims on names are kept in the builder, which the binders
 * made by Children share, so that a name one component took can be passed over for another.
 */
#include "engine/scene/binder.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "engine/data/text.h"
#include "engine/scene/object_attributes.h"
#include "engine/scene/template_builder.h"
#include "engine/scene/template_library.h"

namespace cw {
namespace {

bool HasWord(std::string_view words, std::string_view word) {
  // The plain search is a quick way out before the words are split. It is not enough by itself:
  // "door" is found in "doorway" but is no word of it.
  return words.find(word) != std::string_view::npos &&
         std::ranges::count(SplitWords(words), word) != 0;
}

std::optional<std::vector<float>> ParseFloats(std::string_view text) {
  std::vector<float> numbers;
  for (const std::string_view word : SplitWords(text)) {
    const auto number = ParseFloat(word);
    // One bad word fails the whole list, so no caller gets part of it.
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace

template <class T, class Parser>
bool Binder::Parse(std::string_view name, T& value, Parser parse) {
  const std::string* text = builder.Read(node, name);
  // False means absent or malformed alike, but only the malformed one is reported.
  if (text == nullptr) return false;
  std::optional<T> parsed = parse(*text);
  if (!parsed) return Malformed(name);
  value = std::move(*parsed);
  return true;
}

bool Binder::Value(std::string_view name, bool& value) { return Parse(name, value, ParseFlag); }
bool Binder::Value(std::string_view name, float& value) { return Parse(name, value, ParseFloat); }
bool Binder::Value(std::string_view name, Vec2& value) { return Parse(name, value, ParseVec2); }

bool Binder::Value(std::string_view name, int& value) {
  return Parse(name, value, [](std::string_view text) { return ParseNumber<int>(text); });
}

bool Binder::Value(std::string_view name, Color& value) {
  return Parse(name, value,
               [](std::string_view text) { return TemplateLibrary::Current().ParseColor(text); });
}

bool Binder::Value(std::string_view name, std::string& value) {
  return Parse(name, value, [](const std::string& text) { return text; });
}

bool Binder::Value(std::string_view name, std::vector<float>& values) {
  return Parse(name, values, ParseFloats);
}

bool Binder::Value(std::string_view name, std::vector<std::string>& values) {
  return Parse(name, values, [](std::string_view text) {
    const auto words = SplitWords(text);
    return std::vector<std::string>(words.begin(), words.end());
  });
}

void Binder::Event(std::string_view attribute, Signal<>& signal) {
  std::vector<std::string> handlers;
  Value(attribute, handlers);
  for (std::string& handler : handlers) {
    // Only notes the names, and connects nothing yet. The wire holds the signal's address, so the
    // signal must not move before the builder is done with it.
    builder.wires.push_back({&node, &component.Owner(), std::move(handler), &signal});
  }
}

void Binder::Children(std::string_view tag, const std::function<void(Binder&)>& read) {
  for (const TemplateNode& child : node.children) {
    if (child.tag != tag) continue;
    builder.nodes.push_back(&child);
    // The child has its own attributes but the same component, so references read through it are
    // still sought beneath that component's owner.
    Binder binder(builder, child, component);
    read(binder);
  }
}

void Binder::Error(std::string_view message) const { node.ReportError(message); }

bool Binder::Malformed(std::string_view name) const {
  Error(fmt::format("bad {}: '{}'", name, node.Text(name)));
  return false;
}

std::vector<Binder::Match> Binder::Matches(Object& root, std::string_view name, Caster cast) {
  std::vector<Match> matches;
  const auto consider = [&matches](Tracked* target, const Tracked* marked) {
    // A name on something of the wrong type does not count as a match, and the search goes on.
    if (target != nullptr) matches.push_back({target, marked});
  };
  root.Visit(Search::All, [&](Object& object) {
    // A name on the object itself may mean any component of the wanted type in it, while a name on
    // an attachment means that attachment alone.
    if (HasWord(object.ref, name)) consider(cast(object, nullptr), &object);
    for (const auto& attached : object.components) {
      if (HasWord(attached->ref, name)) consider(cast(object, attached.get()), attached.get());
    }
  });
  return matches;
}

std::vector<Binder::Match> Binder::Unclaimed(std::vector<Match> matches,
                                             std::string_view name) const {
  std::erase_if(matches, [&](const Match& match) {
    // A claim is for one name on one carrier, so an object with two names can be taken by one and
    // still be free by the other.
    return builder.claims.contains({match.marked, std::string(name)});
  });
  return matches;
}

Tracked* Binder::FindOne(std::string_view name, Caster cast, bool required) {
  const auto beneath = Matches(component.Owner(), name, cast);
  if (const auto free = Unclaimed(beneath, name); !free.empty()) {
    // Goes to the pending claims, while Unclaimed reads the settled ones, so this entry alone does
    // not hide the reference from the next lookup.
    builder.pendingClaims.emplace_back(free.front().marked, name);
    return free.front().target;
  }
  if (!required) return nullptr;
  // One beneath that is already claimed still goes before a free one around, and is not claimed
  // again.
  if (!beneath.empty()) return beneath.front().target;

  for (Object* root : Surroundings()) {
    if (const auto around = Matches(*root, name, cast); !around.empty())
      return around.front().target;
  }
  Error(fmt::format("nothing of the right kind has ref=\"{}\"", name));
  return nullptr;
}

std::vector<Object*> Binder::Surroundings() const {
  std::vector<Object*> around;
  // Nearest first, which makes the first match in FindOne the closest. `outside` must lie on the
  // chain of parents, or the walk would run past its end.
  for (Object* above = component.Owner().Parent(); above != builder.outside;
       above = above->Parent()) {
    around.push_back(above);
  }
  around.insert(around.end(), builder.sceneRoots.begin(), builder.sceneRoots.end());
  return around;
}

std::vector<Tracked*> Binder::FindAll(std::string_view name, Caster cast) {
  const auto beneath = Matches(component.Owner(), name, cast);
  const auto free = Unclaimed(beneath, name);
  std::vector<Tracked*> targets;
  // Either the free ones or, when there are none, all of them; never a mix of free and claimed.
  for (const Match& match : free.empty() ? beneath : free) {
    builder.pendingClaims.emplace_back(match.marked, name);
    targets.push_back(match.target);
  }
  return targets;
}

void Binder::Offer(std::string_view name, std::function<void(Signal<>&)> connect) {
  // Stored with the owner under its name; no signal is connected until `connect` is called with
  // one.
  component.Owner().handlers.push_back({std::string(name), std::move(connect)});
}

}  // namespace cw
