// A list object indexed from 0.
#pragma once

#include "lib/flash/as3table.hpp"

namespace ombrax {

class As3Array {
public:
    using Value = as3table::Value;

    explicit As3Array(as3table::Values values = {}) : list_(std::move(values)) {}

    [[nodiscard]] std::size_t length() const { return list_.size(); }
    [[nodiscard]] Value& operator[](std::size_t index) { return list_.at(index); }

    // An absent or false value is stored as `as3null::null`.
    void push(const Value& value);
    Value shift() { return as3table::shift(list_); }
    Value pop() { return as3table::pop(list_); }

    // Each element's text, followed by " , ".
    [[nodiscard]] std::string toString() const;
    [[nodiscard]] as3table::Values dump() const { return list_; }

private:
    Value list_;
};

} // namespace ombrax
