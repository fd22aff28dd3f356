// Reading JSON as it streams past, without a tree of it: a handler hears of each value in turn, and may stop the
// reading. What a text can make it hold is one string, of a length that the caller bounds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class JsonHandler {
public:
    virtual ~JsonHandler() = default;

    // Each returns false to stop the reading.
    virtual bool null() = 0;
    virtual bool boolean(bool value) = 0;
    virtual bool number(double value) = 0;
    virtual bool string(std::string& value) = 0;
    virtual bool key(std::string& name) = 0;
    virtual bool startObject() = 0;
    virtual bool endObject() = 0;
    virtual bool startArray() = 0;
    virtual bool endArray() = 0;
};

// True when the text is one JSON value, after a byte order mark if it has one, and the handler heard it all. Its
// strings must be UTF-8 and at most `maxStringBytes` long; a number must be finite as a double.
bool streamJson(std::string_view text, JsonHandler& handler, std::size_t maxStringBytes);

} // namespace platform
