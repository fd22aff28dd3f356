// The social-network client: login by name and password, status updates and the home timeline.
#pragma once

#include "lib/social/twitter/oauth.hpp"
#include "lib/util/setup.hpp"
#include "platform/dispatcher.hpp"

#include <nlohmann/json.hpp>

namespace ombrax::twitter {

struct xAuthLogin {
    EVENT_NAMES(xAuthLogin, COMPLETE, ERROR);

    Name name;
    std::string response;
};

struct TwitterCall {
    EVENT_NAMES(TwitterCall, COMPLETE, ERROR);

    Name name;
    std::string_view type;   // "update" or "home_timeline"
    nlohmann::json response; // null when the reply is not JSON
};

// The token lives in memory only, and nothing here is logged.
class Controller {
public:
    // Reads the settings "twitterApi" and "twitterOAuth" (base addresses), "twitterConsumerKey",
    // "twitterConsumerSecret" and "twitterNonceKey".
    Controller(platform::Http& http, platform::Dispatcher& dispatcher, const Setup& setup);

    void xAuthLogin(const std::string& userName, const std::string& password);
    void postUpdate(const std::string& text);
    void getHomeTimeline();

private:
    void call(std::string_view type, oauth::Method method, const oauth::Parameters& parameters);

    platform::Dispatcher& dispatcher_;
    std::string api_;
    oauth::Consumer consumer_;
    std::optional<oauth::Access> access_;
};

} // namespace ombrax::twitter
