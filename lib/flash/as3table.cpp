/*
 * Gives JSON arrays the usual list operations: searching, cutting, joining and taking from either
 * end. Each function first asks elementsOf for the underlying vector, which throws if the value is
 * not an array. Negative indices count from the end, and a position past the end is brought back
 * to it instead of failing.
 */
#include "lib/flash/as3table.hpp"

#include <algorithm>

namespace ombrax::as3table {
namespace {

const Values& elementsOf(const Value& list, const char* operation) {
    if (list.is_array()) return list.get_ref<const Values&>();
    throw std::invalid_argument(std::string("Error: table.") + operation + " must be called on a table");
}

Values& elementsOf(Value& list, const char* operation) {
    return const_cast<Values&>(elementsOf(std::as_const(list), operation));
}

// With 5 elements, -1 gives 4 and -7 gives -2; the caller must deal with a result outside the
// list.
std::ptrdiff_t fromStart(const Values& elements, int index) {
    return index < 0 ? index + std::ssize(elements) : index;
}

auto positionOf(auto& elements, int index) {
    return elements.begin() + std::clamp<std::ptrdiff_t>(fromStart(elements, index), 0, std::ssize(elements));
}

// Callers pass 0 or -1, which name an element of any list that is not empty; a larger index could
// give the end, which cannot be read.
Value take(Values& elements, int index) {
    if (elements.empty()) return nullptr;
    const auto position = positionOf(elements, index);
    Value taken = std::move(*position);
    elements.erase(position);
    return taken;
}

} // namespace

Value concat_as3(const Value& list, const Values& others) {
    Values joined = elementsOf(list, "concat_as3");
    // Only one level is opened: an array inside other is added as a single element.
    for (const Value& other : others) {
        if (other.is_array()) {
            joined.insert(joined.end(), other.begin(), other.end());
        } else {
            joined.push_back(other);
        }
    }
    return joined;
}

int indexOf(const Value& list, const Value& value, int start) {
    const Values& elements = elementsOf(list, "indexOf");
    const auto found = std::find(positionOf(elements, start), elements.end(), value);
    return found == elements.end() ? -1 : static_cast<int>(found - elements.begin());
}

int lastIndexOf(const Value& list, const Value& value, int start) {
    const Values& elements = elementsOf(list, "lastIndexOf");
    // A start before the list's beginning stays negative, so the loop does not run and the result
    // is -1, whereas indexOf would search from 0.
    for (auto index = std::min(fromStart(elements, start), std::ssize(elements) - 1); index >= 0; --index) {
        if (elements[static_cast<std::size_t>(index)] == value) return static_cast<int>(index);
    }
    return -1;
}

Value slice(const Value& list, int from, int to) {
    const Values& elements = elementsOf(list, "slice");
    const auto first = positionOf(elements, from);
    // An end before the start gives an empty list; 1 to -1 of [a, b, c, d] gives [b, c].
    return Values(first, std::max(first, positionOf(elements, to)));
}

Value pop(Value& list) {
    return take(elementsOf(list, "pop"), -1);
}

Value shift(Value& list) {
    return take(elementsOf(list, "shift"), 0);
}

std::size_t push(Value& list, const Values& values) {
    Values& elements = elementsOf(list, "push");
    elements.insert(elements.end(), values.begin(), values.end());
    return elements.size();
}

std::size_t unshift(Value& list, const Values& values) {
    Values& elements = elementsOf(list, "unshift");
    elements.insert(elements.begin(), values.begin(), values.end());
    return elements.size();
}

void reverse(Value& list) {
    std::ranges::reverse(elementsOf(list, "reverse"));
}

Value splice(Value& list, int start, int count, const Values& inserted) {
    Values& elements = elementsOf(list, "splice");
    const auto first = positionOf(elements, start);
    const auto last = first + std::clamp<std::ptrdiff_t>(count, 0, elements.end() - first);
    // Copied before the erase below destroys them. On [a, b, c, d], start 1, count 2 and inserted
    // [x] return [b, c] and leave [a, x, d].
    Value removed = Values(first, last);
    elements.insert(elements.erase(first, last), inserted.begin(), inserted.end());
    return removed;
}

} // namespace ombrax::as3table
