#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/data/big_int.h"
#include "engine/data/date_time.h"
#include "engine/data/format.h"

/// Small helpers for the whole game. Those with few users are declared by topic, in `text_util.h`,
/// `math_util.h`, `collection_util.h` and `scene_util.h`.
namespace cw::Util {

using cw::Format;

/// Three digits, cut and never rounded, and a unit: 1,999 is "1.99A", 12,300,000 "12.3B".
/// Amounts below 1,000, negative ones too, are written in full.
std::string ConvertNumberToShort(const BigInt& value);

/// Whole seconds since 1970 in UTC. `local` says that the date is on the local clock.
double ConvertToUnixTimestamp(DateTime date, bool local = false);
DateTime ConvertFromUnixTimestamp(double timestamp, bool local);

/// A rough size of an object, in bytes. It counts what C++ can see of a type: the object's own
/// bytes as they are laid out, which is every member by value at its own size, every pointer,
/// handle or container member at the size of its header, and the padding between them. What a
/// member points to on the heap is not counted, as C++ cannot list a type's members. When the
/// object is itself a text and `avgStringSize` is above 0, that many bytes are added for the text.
template <class T>
std::size_t GetSizeOfObject(const T& /*obj*/, std::size_t avgStringSize = 0) {
  constexpr bool isText =
      std::is_convertible_v<const T&, std::string_view> && !std::is_pointer_v<T>;
  return sizeof(T) + (isText ? avgStringSize : 0);
}

}  // namespace cw::Util
