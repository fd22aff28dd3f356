#include "lib/social/twitter/controller.hpp"

namespace ombrax::twitter {
namespace {

using LoginEvent = xAuthLogin;
using oauth::Method;
using platform::HttpResponse;

oauth::Options optionsOf(const Setup& setup) {
    const std::string base = setup.setting("twitterOAuth", setup.setting("twitterApi"));
    return {.consumer_key = setup.setting("twitterConsumerKey"),
            .consumer_secret = setup.setting("twitterConsumerSecret"),
            .authorize_url = base + "/oauth/authorize",
            .request_token_url = base + "/oauth/request_token",
            .access_token_url = base + "/oauth/access_token",
            .token_ready_url = "",
            .nonce_key = setup.setting("twitterNonceKey")};
}

} // namespace

Controller::Controller(platform::Http& http, platform::Dispatcher& dispatcher, const Setup& setup)
    : dispatcher_(dispatcher), api_(setup.setting("twitterApi")), consumer_(http, optionsOf(setup)) {}

void Controller::xAuthLogin(const std::string& userName, const std::string& password) {
    consumer_.getAccessTokenUsingXAuth(userName, password, Method::Post, [this](const HttpResponse& response) {
        const oauth::AccessTokenReply reply = consumer_.parseAccessTokenResponse(response.body);
        const auto access = response.isSuccess() ? reply.getAccess() : std::nullopt;
        if (access) {
            consumer_.options.oauth_token = *reply.getToken();
            consumer_.options.oauth_token_secret = *reply.getTokenSecret();
            access_ = access;
        }
        dispatcher_.send(LoginEvent{access ? LoginEvent::COMPLETE : LoginEvent::ERROR, response.body});
    });
}

void Controller::postUpdate(const std::string& text) {
    call("update", Method::Post, {{"status", text}});
}

void Controller::getHomeTimeline() {
    call("home_timeline", Method::Get, {{"count", "30"}});
}

void Controller::call(std::string_view type, Method method, const oauth::Parameters& parameters) {
    if (!access_) return dispatcher_.send(TwitterCall{TwitterCall::ERROR, type});
    const std::string url = api_ + "/1/statuses/" + std::string(type) + ".json";
    access_->call(url, method, parameters, [this, type](const HttpResponse& response) {
        if (response.isError) return dispatcher_.send(TwitterCall{TwitterCall::ERROR, type});
        TwitterCall event{TwitterCall::COMPLETE, type, nlohmann::json::parse(response.body, nullptr, false)};
        if (event.response.is_discarded()) event.response = nullptr;
        dispatcher_.send(event);
    });
}

} // namespace ombrax::twitter
