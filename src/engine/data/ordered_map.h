/*
 * Keeps the entries in a linked list, in the order of their adding, and a sorted index from each
 * key to its list position, so a lookup takes logarithmic time. Both must change together, as
 * every key in one has its counterpart in the other. Lookups accept types that compare with the
 * key, such as a `std::string_view` for a `std::string`, without building a key.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <map>
#include <utility>
#include <vector>

namespace cw {

/// A map that is walked in the order its keys were added. Entries never move in memory.
template <class Key, class Value>
class OrderedMap {
 public:
  using value_type = std::pair<const Key, Value>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> list) {
    for (const auto& [key, value] : list) Add(key, value);
  }
  // Adds the entries anew, because a copied index would still point into the other map's list.
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) Add(key, value);
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap other) noexcept {
    // Swapped lists keep their iterators valid, so each index still fits its list.
    entries.swap(other.entries);
    index.swap(other.index);
    return *this;
  }

  template <class K>
  Value* Find(const K& key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : &found->second->second;
  }
  template <class K>
  const Value* Find(const K& key) const {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : &found->second->second;
  }
  template <class K>
  bool Contains(const K& key) const {
    return index.contains(key);
  }
  template <class K>
  Value Get(const K& key, Value fallback = {}) const {
    const Value* found = Find(key);
    return found != nullptr ? *found : fallback;
  }

  /// False, and nothing changes, when the key is already there.
  bool Add(const Key& key, Value value) {
    // Checked first, since the list would take a second entry before the index refused the key.
    if (Contains(key)) return false;
    index.emplace(key, entries.emplace(entries.end(), key, std::move(value)));
    return true;
  }
  /// Adds a default value for a new key.
  Value& operator[](const Key& key) {
    if (Value* found = Find(key)) return *found;
    Add(key, Value{});
    return entries.back().second;
  }
  template <class K>
  bool Remove(const K& key) {
    const auto found = index.find(key);
    if (found == index.end()) return false;
    // The list entry goes first, because erasing from the index destroys the iterator that leads
    // to it.
    entries.erase(found->second);
    index.erase(found);
    return true;
  }
  void Clear() {
    index.clear();
    entries.clear();
  }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    keys.reserve(size());
    for (const auto& entry : entries) keys.push_back(entry.first);
    return keys;
  }

  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  iterator begin() { return entries.begin(); }
  iterator end() { return entries.end(); }
  const_iterator begin() const { return entries.begin(); }
  const_iterator end() const { return entries.end(); }

  // Order counts: the same pairs added in another order are unequal.
  bool operator==(const OrderedMap& other) const { return entries == other.entries; }

 private:
  std::list<value_type> entries;
  std::map<Key, iterator, std::less<>> index;
};

}  // namespace cw
