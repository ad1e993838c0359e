#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "core/random_range.h"

// Whatever picks an element gives a pointer into the collection, or null when there is none.

namespace cw::Util {

template <class T>
void AddItemToArray(std::vector<T>& array, T data) {
  array.push_back(std::move(data));
}

template <class List, class Match>
auto* Find(List& list, Match match) {
  const auto found = std::find_if(std::begin(list), std::end(list), match);
  return found == std::end(list) ? nullptr : &*found;
}

template <class List>
auto* ElementAt(List& list, int index) {
  const bool inRange = index >= 0 && index < std::ssize(list);
  return inRange ? &*std::next(std::begin(list), index) : nullptr;
}

template <class Map>
auto* GetAt(Map& dictionary, int index) {
  auto* entry = ElementAt(dictionary, index);
  return entry != nullptr ? &entry->second : nullptr;
}

/// One of the first `count` entries.
template <class List>
auto* RandomSelect(int count, List& entries) {
  return count > 0 ? ElementAt(entries, RandomRange(0, count)) : nullptr;
}

template <class List>
auto* RandomSelect(List& list) {
  return RandomSelect(static_cast<int>(std::size(list)), list);
}

template <class List>
void RandomShuffle(List& list) {
  const int count = static_cast<int>(std::size(list));
  const auto first = std::begin(list);
  for (int i = 0; i < count; ++i) std::iter_swap(first + i, first + RandomRange(i, count));
}

template <class List>
void ShuffleArray(List& array) {
  RandomShuffle(array);
}

}  // namespace cw::Util

namespace cw::StaticUtil {

/// The first element with the smallest `pred` value; -1 for an empty list.
template <class List, class Pred>
int IndexOfMin(const List& list, Pred pred) {
  if (std::empty(list)) return -1;
  return static_cast<int>(
      std::distance(std::begin(list), std::ranges::min_element(list, {}, pred)));
}

template <class List, class Pred>
auto* MinByOrDefault(List& list, Pred pred) {
  return Util::ElementAt(list, IndexOfMin(list, pred));
}

/// The list must not be empty.
template <class T, class Pred>
const T& MinBy(const std::vector<T>& list, Pred pred) {
  return list.at(static_cast<std::size_t>(IndexOfMin(list, pred)));
}

template <class List>
auto* RandomElement(List& list) {
  return Util::RandomSelect(list);
}

}  // namespace cw::StaticUtil
