/*
 * Splits a request's target into path and query and hands it to the replay API or to the pages.
 * Replay requests share the store, the judges and the upload counts.
 */
#include "services/site.hpp"

#include "services/pages.hpp"
#include "services/replayapi.hpp"

#include <iostream>

namespace services {

bool Site::isSlow(const Request& request) {
    const std::string_view path = request.target.substr(0, request.target.find('?'));
    return request.method == "POST" && path.ends_with("/save.php");
}

Reply Site::answer(const Request& request) {
    if (request.body.size() > MAX_BODY_BYTES) return refusal(TOO_LARGE);
    const std::string_view path = request.target.substr(0, request.target.find('?'));
    // For "/howto/?p=1" the path has 7 characters and the query starts at 8. Without a question
    // mark the minimum keeps the start within the target, and the query is empty.
    const std::string_view query = request.target.substr(std::min(path.size() + 1, request.target.size()));

    for (const std::string_view base : {RELEASE_PATH, TEST_PATH}) {
        if (!path.starts_with(base)) continue;
        if (request.method != "POST") return refusal(WRONG_METHOD);
        try {
            return answerReplayRequest({store_, judges_, uploads_}, base == TEST_PATH, path.substr(base.size()),
                                       request.body, std::string(request.address));
        } catch (const std::runtime_error& error) {
            // The details go to the log; the client gets only the status's own line.
            std::cerr << error.what() << '\n';
            return refusal(SERVER_FAULT);
        }
    }
    if (request.method != "GET" && request.method != "HEAD") return refusal(NOT_FOUND);
    return answerPageRequest(assetFolder_, path, query);
}

} // namespace services
