// Reading JSON that comes from a file or from outside. The library is slow to compile, so no header should include
// this one.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform {

struct JsonBounds {
    std::size_t maxBytes = std::size_t{16} << 20;
    std::size_t maxValues = 1'000'000; // objects and arrays count too
    std::size_t maxDepth = 100;        // copying and writing a value recurse
};

namespace detail {

// Builds the value as the parser walks the text. The library's own parse with a callback rescans a whole object or
// array at the end of each of its members, which makes a text of many small objects take quadratic time.
template <class Json>
class BoundedBuilder {
public:
    using number_integer_t = typename Json::number_integer_t;
    using number_unsigned_t = typename Json::number_unsigned_t;
    using number_float_t = typename Json::number_float_t;
    using string_t = typename Json::string_t;
    using binary_t = typename Json::binary_t;

    BoundedBuilder(Json& root, const JsonBounds& bounds) : root_(root), bounds_(bounds) {}

    bool null() { return add(nullptr) != nullptr; }
    bool boolean(bool value) { return add(value) != nullptr; }
    bool number_integer(number_integer_t value) { return add(value) != nullptr; }
    bool number_unsigned(number_unsigned_t value) { return add(value) != nullptr; }
    bool number_float(number_float_t value, const string_t& /*text*/) { return add(value) != nullptr; }
    bool string(string_t& value) { return add(std::move(value)) != nullptr; }
    bool binary(binary_t& value) { return add(Json::binary(std::move(value))) != nullptr; }
    bool start_object(std::size_t /*size*/) { return open(Json::object()); }
    bool key(string_t& name) {
        key_ = std::move(name);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t /*size*/) { return open(Json::array()); }
    bool end_array() { return close(); }
    template <class Exception>
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& /*error*/) {
        return false;
    }

private:
    // The place of the new value, or null past a bound.
    Json* add(Json value) {
        if (++values_ > bounds_.maxValues) return nullptr;
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& parent = *open_.back();
        if (parent.is_array()) return &parent.emplace_back(std::move(value));
        Json& slot = parent[key_]; // the last of two equal keys wins, as with the library's own parse
        slot = std::move(value);
        return &slot;
    }

    bool open(Json container) {
        if (open_.size() >= bounds_.maxDepth) return false;
        Json* added = add(std::move(container));
        if (added) open_.push_back(added);
        return added != nullptr;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    Json& root_;
    const JsonBounds& bounds_;
    std::vector<Json*> open_; // each lies in the one before it, which grows no more while it is open
    string_t key_;
    std::size_t values_ = 0;
};

} // namespace detail

// In time proportional to the text. Discarded when it is not one JSON value, or goes past a bound.
template <class Json = nlohmann::json>
[[nodiscard]] Json readJson(std::string_view text, const JsonBounds& bounds = {}) {
    Json value;
    detail::BoundedBuilder<Json> builder(value, bounds);
    if (text.size() > bounds.maxBytes || !Json::sax_parse(text, &builder)) return Json(Json::value_t::discarded);
    return value;
}

} // namespace platform
