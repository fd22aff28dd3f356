// Array operations on lists of any values. Indexes count from 0, and a negative one from the end.
#pragma once

#include <nlohmann/json.hpp>

// Each throws std::invalid_argument when its first argument is not a list.
namespace ombrax::as3table {

using Value = nlohmann::json;
using Values = std::vector<Value>;

// A new list; a list among the others gives its elements.
[[nodiscard]] Value concat_as3(const Value& list, const Values& others);
// Both give -1 when the value is not there.
[[nodiscard]] int indexOf(const Value& list, const Value& value, int start = 0);
[[nodiscard]] int lastIndexOf(const Value& list, const Value& value, int start = -1);
// Up to but not including `to`.
[[nodiscard]] Value slice(const Value& list, int from = 0, int to = std::numeric_limits<int>::max());

// Both give null for an empty list.
Value pop(Value& list);
Value shift(Value& list);
// Both give the new length.
std::size_t push(Value& list, const Values& values);
std::size_t unshift(Value& list, const Values& values);
void reverse(Value& list);
// Gives the elements that it removed.
Value splice(Value& list, int start, int count, const Values& inserted = {});

} // namespace ombrax::as3table
