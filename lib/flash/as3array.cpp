/*
 * Wraps a JSON list in which a marker string stands for absent entries.
 */
#include "lib/flash/as3array.hpp"

#include "lib/flash/as3null.hpp"
#include "lib/util/log.hpp"

namespace ombrax {

void As3Array::push(const Value& value) {
    // Zero and an empty string do not equal false, so they are stored unchanged.
    list_.push_back(value.is_null() || value == false ? Value(as3null::null) : value);
}

std::string As3Array::toString() const {
    std::string text;
    for (const Value& element : list_) text += dump_data(element, true, false) + " , ";
    return text;
}

} // namespace ombrax
