#pragma once

#include <cstddef>
#include <deque>
#include <unordered_map>
#include <utility>

namespace cw {

/// Rows by their `key`. They iterate in the order they were added, and never move.
template <class Row>
class RowMap {
 public:
  const Row* Find(int key) const {
    const auto found = positions.find(key);
    return found == positions.end() ? nullptr : &rows[found->second];
  }
  bool Contains(int key) const { return positions.contains(key); }

  /// The key must be new.
  void Add(Row row) {
    positions.emplace(row.key, rows.size());
    rows.push_back(std::move(row));
  }

  void Clear() {
    positions.clear();
    rows.clear();
  }

  auto begin() const { return rows.begin(); }
  auto end() const { return rows.end(); }
  const Row& front() const { return rows.front(); }
  const Row& back() const { return rows.back(); }
  bool empty() const { return rows.empty(); }
  int size() const { return static_cast<int>(rows.size()); }

 private:
  std::deque<Row> rows;
  std::unordered_map<int, std::size_t> positions;
};

}  // namespace cw
