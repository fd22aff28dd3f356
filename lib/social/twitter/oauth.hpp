// An OAuth 1.0 consumer that signs with HMAC-SHA1. A required input that is empty throws std::invalid_argument.
#pragma once

#include "lib/net/requests.hpp"

#include <optional>

namespace ombrax::oauth {

using Method = platform::HttpRequest::Method;
using Parameters = platform::Form;
using Callback = Requests::Callback;
// Given a callback, an operation returns at once with nothing; without one it blocks and returns the reply.
using Outcome = std::optional<platform::HttpResponse>;

struct Options {
    std::string consumer_key;
    std::string consumer_secret;
    std::string authorize_url;
    std::string request_token_url;
    std::string access_token_url;
    std::optional<std::string> token_ready_url; // may be the empty text
    std::string oauth_token;
    std::string oauth_token_secret;
    std::string nonce_key;
};

// The sorted parameters followed by their signature: a query or a form body. An "oauth_token_secret" among them goes
// into the key and is left out.
[[nodiscard]] std::string sign(std::string_view url, Method method, Parameters parameters,
                               std::string_view consumerSecret);

class Consumer;

// Acts for one player. The consumer must outlive it.
class Access {
public:
    Access(Consumer& consumer, std::string token, std::string secret)
        : consumer_(&consumer), token_(std::move(token)), secret_(std::move(secret)) {}

    // A parameter replaces a common one of the same name.
    Outcome call(const std::string& url, Method method, const Parameters& parameters, Callback callback = {}) const;

private:
    Consumer* consumer_;
    std::string token_;
    std::string secret_;
};

class TokenReply {
public:
    TokenReply(Consumer& consumer, std::string text) : consumer_(&consumer), text_(std::move(text)) {}

    [[nodiscard]] std::optional<std::string> getToken() const { return field("oauth_token"); }
    [[nodiscard]] std::optional<std::string> getTokenSecret() const { return field("oauth_token_secret"); }

protected:
    [[nodiscard]] std::optional<std::string> field(const std::string& name) const;
    [[nodiscard]] bool hasTokenAndSecret() const;

    Consumer* consumer_;

private:
    std::string text_;
};

class RequestTokenReply : public TokenReply {
public:
    using TokenReply::TokenReply;

    [[nodiscard]] std::optional<std::string> getAuthorizeUrl() const;
};

class AccessTokenReply : public TokenReply {
public:
    using TokenReply::TokenReply;

    [[nodiscard]] std::optional<Access> getAccess() const;
    [[nodiscard]] std::optional<std::string> getUserId() const { return field("user_id"); }
    [[nodiscard]] std::optional<std::string> getScreenName() const { return field("screen_name"); }
};

class Consumer {
public:
    Consumer(platform::Http& http, Options consumerOptions) : options(std::move(consumerOptions)), requests_(http) {}

    Options options;

    Outcome getRequestToken(Method method, Callback callback = {});
    Outcome getAccessToken(const std::string& token, const std::string& verifier, const std::string& secret,
                           Method method, Callback callback = {});
    // These two always post, and take the method only into their signature.
    void getAccessTokenByPin(const std::string& pin, Method method, const Options& given, Callback callback = {});
    void getAccessTokenUsingXAuth(const std::string& username, const std::string& password, Method method,
                                  Callback callback = {});

    [[nodiscard]] Access getAccess(std::string token, std::string secret);
    [[nodiscard]] RequestTokenReply parseRequestTokenResponse(std::string text) { return {*this, std::move(text)}; }
    [[nodiscard]] AccessTokenReply parseAccessTokenResponse(std::string text) { return {*this, std::move(text)}; }

private:
    friend class Access;

    [[nodiscard]] std::string signFor(const Options& signer, const std::string& url, Method method,
                                      const Parameters& own) const;
    Outcome send(const std::string& url, Method method, const std::string& signedText, Callback callback);

    Requests requests_;
};

} // namespace ombrax::oauth
