// A request and its reply, apart from any socket.
#pragma once

#include <string>
#include <string_view>

namespace services {

struct Request {
    std::string_view method;
    std::string_view target; // the path and its query, as sent
    std::string_view body;
    std::string_view address = {}; // the client's, as "127.0.0.2"
};

struct Reply {
    int status = 200;
    std::string body;
    std::string_view contentType = "application/json";
    int retryAfter = 0; // seconds after which the client may try again; 0: not said
};

inline constexpr int BAD_REQUEST = 400;
inline constexpr int NOT_FOUND = 404;
inline constexpr int WRONG_METHOD = 405;
inline constexpr int CONFLICT = 409;
inline constexpr int TOO_LARGE = 413;
inline constexpr int UNPLAYABLE = 422;
inline constexpr int TOO_MANY = 429;
inline constexpr int SERVER_FAULT = 500;
inline constexpr int BUSY = 503;

// An error reply with a line that says why, and the seconds after which the client may try again (0: not said).
[[nodiscard]] Reply refusal(int status, std::string_view reason, int retryAfter = 0);
// The same with the status's own line.
[[nodiscard]] Reply refusal(int status);

} // namespace services
