#pragma once

#include <iterator>

namespace cw {

/// Logs that a table has no row `idx`.
void LogMissingInfo(int idx);

/// Passes `row` on, logging the miss if it is null.
template <class Row>
const Row* OrLogMissing(const Row* row, int idx) {
  if (row == nullptr) LogMissingInfo(idx);
  return row;
}

/// The element at `position`, or null outside the list.
template <class List>
const typename List::value_type* ElementAt(const List& list, int position) {
  return position >= 0 && position < std::ssize(list) ? &list[position] : nullptr;
}

/// The first element that `matches`, or null.
template <class List, class Predicate>
auto FirstWhere(const List& list, Predicate matches) -> decltype(&*list.begin()) {
  for (const auto& element : list) {
    if (matches(element)) return &element;
  }
  return nullptr;
}

/// The first element whose `field` equals `value`, or null.
template <class List, class Field, class Value>
auto FindBy(const List& list, Field field, const Value& value) {
  return FirstWhere(list, [&](const auto& element) { return element.*field == value; });
}

/// The same, but appends such an element if there is none.
template <class List, class Field, class Value>
auto& FindOrAppend(List& list, Field field, const Value& value) {
  for (auto& element : list) {
    if (element.*field == value) return element;
  }
  list.emplace_back().*field = value;
  return list.back();
}

/// What `map` holds under `key`, or null.
template <class Map, class Key>
const typename Map::mapped_type* ValueOf(const Map& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

/// The rows that `groups` holds under `key`; none for a key that it lacks.
template <class Map>
const typename Map::mapped_type& GroupOf(const Map& groups, const typename Map::key_type& key) {
  static const typename Map::mapped_type kNone;
  const auto found = groups.find(key);
  return found == groups.end() ? kNone : found->second;
}

}  // namespace cw
