/*
 * Signs OAuth requests and sends them. Each request gathers its own parameters, signFor() lays
 * them over the common ones, sign() turns the result into signed text, and send() puts that into
 * the query or the body. A login goes from a request token through the player's approval to an
 * access token, or straight there with name and password. The token secret travels as an ordinary
 * parameter until sign() moves it into the key.
 */
#include "lib/social/twitter/oauth.hpp"

#include "lib/util/stringutil.hpp"
#include "platform/crypto.hpp"

#include <algorithm>
#include <ctime>
#include <random>
#include <stdexcept>

namespace ombrax::oauth {
namespace {

using platform::percentEncode;

// Callers pass the token's secret among the parameters under this name. Under any other, sign()
// would put it into the text that is sent instead of into the key.
constexpr std::string_view TOKEN_SECRET = "oauth_token_secret";

void require(std::string_view value, const char* complaint) {
    if (value.empty()) throw std::invalid_argument(complaint);
}

// Refuses only a missing value, not an empty text, which is why require() does not serve here.
const std::string& tokenReadyUrl(const Options& options) {
    if (!options.token_ready_url) throw std::invalid_argument("token_ready_url option must be set");
    return *options.token_ready_url;
}

const std::string& accessTokenUrl(const Options& options) {
    require(options.access_token_url, "access_token_url option must be set");
    return options.access_token_url;
}

void requireToken(std::string_view token, std::string_view secret) {
    require(token, "oauth_token option must be set");
    require(secret, "oauth_token_secret must be set");
}

// The play generators are seeded alike at every stage start, so the fraction comes from the system's.
std::string nonce(std::string_view key, std::time_t now) {
    std::random_device device;
    // The fraction lets two requests within the same second differ; the time alone would give both
    // the same nonce.
    const std::string seed = numberText(std::uniform_real_distribution()(device)) + "random" + std::to_string(now);
    return platform::base64(platform::hexadecimal(platform::hmacSha1(key, seed)));
}

// Drops each parameter that is also named in given, then appends all of given: {a=1, b=2} overlaid
// with {b=3} becomes {a=1, b=3}. The resulting order does not matter, since sign() sorts.
void overlay(Parameters& parameters, const Parameters& given) {
    std::erase_if(parameters, [&](const auto& parameter) { return platform::findField(given, parameter.first); });
    parameters.insert(parameters.end(), given.begin(), given.end());
}

} // namespace

std::string sign(std::string_view url, Method method, Parameters parameters, std::string_view consumerSecret) {
    require(consumerSecret, "consumer_secret required");
    require(url, "url required");
    const std::string* tokenSecret = platform::findField(parameters, TOKEN_SECRET);
    // The '&' stays even without a token, as OAuth 1.0 demands: consumer secret k alone gives the
    // key "k&", with token secret t it is "k&t". The key must be made before the erasure below,
    // which removes the entry tokenSecret points to.
    const std::string key = percentEncode(consumerSecret) + '&' + (tokenSecret ? percentEncode(*tokenSecret) : "");
    std::erase_if(parameters, [](const auto& parameter) { return parameter.first == TOKEN_SECRET; });

    // Encoding precedes sorting because OAuth orders the encoded names, and equal names by their
    // encoded values, just as pairs compare.
    for (auto& [name, value] : parameters) {
        name = percentEncode(name);
        value = percentEncode(value);
    }
    std::ranges::sort(parameters);
    std::string text;
    for (const auto& [name, value] : parameters)
        text.append(text.empty() ? "" : "&").append(name).append("=").append(value);

    // The joined text is encoded once more as a whole: a=1&b=2 enters the base as a%3D1%26b%3D2.
    // The returned text keeps its single encoding.
    const std::string base =
        (method == Method::Get ? "GET&" : "POST&") + percentEncode(url) + '&' + percentEncode(text);
    return text + "&oauth_signature=" + percentEncode(platform::base64(platform::hmacSha1(key, base)));
}

Outcome Access::call(const std::string& url, Method method, const Parameters& parameters, Callback callback) const {
    Parameters own{{"oauth_token", token_}, {"oauth_token_secret", secret_}};
    overlay(own, parameters);
    return consumer_->send(url, method, consumer_->signFor(consumer_->options, url, method, own), std::move(callback));
}

// The '=' in the search keeps oauth_token from matching oauth_token_secret. In
// oauth_token=ab&oauth_token_secret=cd the token starts at 12 and stops before the '&' at 14. The
// last field has no '&' after it, so the length comes out huge and substr() cuts it to the end,
// giving cd. Values are returned undecoded.
std::optional<std::string> TokenReply::field(const std::string& name) const {
    const std::size_t found = text_.find(name + '=');
    if (found == std::string::npos) return std::nullopt;
    const std::size_t start = found + name.size() + 1;
    return text_.substr(start, text_.find('&', start) - start);
}

// An absent field and an empty one count alike, so after a true the callers may dereference both.
bool TokenReply::hasTokenAndSecret() const {
    return !getToken().value_or("").empty() && !getTokenSecret().value_or("").empty();
}

std::optional<std::string> RequestTokenReply::getAuthorizeUrl() const {
    if (!hasTokenAndSecret()) return std::nullopt;
    const Options& options = consumer_->options;
    require(options.authorize_url, "authorize_url option must be set");
    return options.authorize_url + "?oauth_token=" + *getToken() + "&oauth_callback=" + tokenReadyUrl(options);
}

std::optional<Access> AccessTokenReply::getAccess() const {
    if (!hasTokenAndSecret()) return std::nullopt;
    return consumer_->getAccess(*getToken(), *getTokenSecret());
}

Outcome Consumer::getRequestToken(Method method, Callback callback) {
    const std::string& url = options.request_token_url;
    require(url, "request_token_url option must be set");
    return send(url, method, signFor(options, url, method, {{"oauth_callback", tokenReadyUrl(options)}}),
                std::move(callback));
}

Outcome Consumer::getAccessToken(const std::string& token, const std::string& verifier, const std::string& secret,
                                 Method method, Callback callback) {
    const std::string& url = accessTokenUrl(options);
    requireToken(token, secret);
    const Parameters own{{"oauth_token", token}, {"oauth_verifier", verifier}, {"oauth_token_secret", secret}};
    return send(url, method, signFor(options, url, method, own), std::move(callback));
}

void Consumer::getAccessTokenByPin(const std::string& pin, Method method, const Options& given, Callback callback) {
    const std::string& url = accessTokenUrl(given);
    require(pin, "pin must be given");
    requireToken(given.oauth_token, given.oauth_token_secret);
    const Parameters own{
        {"oauth_token", given.oauth_token}, {"oauth_verifier", pin}, {"oauth_token_secret", given.oauth_token_secret}};
    send(url, Method::Post, signFor(given, url, method, own), std::move(callback));
}

void Consumer::getAccessTokenUsingXAuth(const std::string& username, const std::string& password, Method method,
                                        Callback callback) {
    const std::string& url = accessTokenUrl(options);
    require(username, "username must be set");
    require(password, "password must be set");
    // There is no token yet, so none is passed and the signing key ends in its '&'.
    const Parameters own{{"x_auth_username", username}, {"x_auth_password", password}, {"x_auth_mode", "client_auth"}};
    send(url, Method::Post, signFor(options, url, method, own), std::move(callback));
}

Access Consumer::getAccess(std::string token, std::string secret) {
    requireToken(token, secret);
    return {*this, std::move(token), std::move(secret)};
}

std::string Consumer::signFor(const Options& signer, const std::string& url, Method method,
                              const Parameters& own) const {
    require(signer.consumer_key, "consumer_key option must be set");
    require(signer.consumer_secret, "consumer_secret option must be set");
    const std::time_t now = std::time(nullptr);
    Parameters parameters{{"oauth_consumer_key", signer.consumer_key},
                          {"oauth_timestamp", std::to_string(now + 1)},
                          {"oauth_version", "1.0"},
                          {"oauth_nonce", nonce(options.nonce_key, now)},
                          {"oauth_signature_method", "HMAC-SHA1"}};
    overlay(parameters, own);
    return sign(url, method, std::move(parameters), signer.consumer_secret);
}

Outcome Consumer::send(const std::string& url, Method method, const std::string& signedText, Callback callback) {
    platform::HttpRequest request{.url = url, .method = method};
    if (method == Method::Get) {
        // The signed text becomes the whole query, so url must not carry one already.
        request.url += '?' + signedText;
    } else {
        request.body = signedText;
        request.headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                           {"Content-Length", std::to_string(signedText.size())}};
    }
    if (!callback) return requests_.sendBlocking(request);
    requests_.send(std::move(request), std::move(callback));
    return std::nullopt;
}

} // namespace ombrax::oauth
