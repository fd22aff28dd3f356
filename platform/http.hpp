// Web requests. Every one has a time-out and a size limit, and certificates are verified.
#pragma once

#include "platform/handle.hpp"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    std::string body; // sent as a form unless the headers say otherwise
    HttpHeaders headers;
    int timeout = 30'000; // milliseconds
    std::size_t maxSize = std::size_t{64} << 20;
    std::string downloadTo; // a file that takes the reply's body
};

struct HttpResponse {
    bool isError = false; // no whole reply arrived
    int status = 0;
    std::string statusLine;
    HttpHeaders headers;
    std::string body;

    [[nodiscard]] bool isSuccess() const { return !isError && status >= 200 && status < 300; }
};

class Http {
public:
    virtual ~Http() = default;

    // The callback runs between display frames, never inside this call. It owns the reply, and may keep its body.
    virtual Handle request(HttpRequest request, std::function<void(HttpResponse)> onComplete) = 0;
    virtual HttpResponse requestBlocking(const HttpRequest& request) = 0;
};

// Every byte but letters, digits and "-._~" as "%" and two upper-case hexadecimal digits.
[[nodiscard]] std::string percentEncode(std::string_view text);

// Undoes `percentEncode`, and reads "+" as a space. A "%" without two hexadecimal digits stands for itself.
[[nodiscard]] std::string percentDecode(std::string_view text);

// The decoded pairs of "name=value&name=value", in order.
using Form = std::vector<std::pair<std::string, std::string>>;
[[nodiscard]] Form parseForm(std::string_view text);
// The first value of that name, or null.
[[nodiscard]] const std::string* findField(const Form& form, std::string_view name);

// Whether it is an http or https address, free of control characters.
[[nodiscard]] bool isWebAddress(std::string_view url);

} // namespace platform
