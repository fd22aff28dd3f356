/*
 * Shows one page at a time from the assets or the web and follows the links touched in it. Every
 * address goes through load, which asks the check first; show then parses the source and layOut
 * turns it into content and links. Laying out also starts the downloads of missing pictures, and
 * each one that arrives lays the kept blocks out again.
 */
#include "platform/webpopup.hpp"

#include "platform/crypto.hpp"
#include "platform/display.hpp"
#include "platform/http.hpp"
#include "platform/platform.hpp"
#include "platform/system.hpp"

namespace platform {
namespace {

constexpr int TIMEOUT = 10'000;
constexpr std::size_t MAX_PAGE_BYTES = std::size_t{128} << 10;
constexpr std::size_t MAX_PICTURE_BYTES = std::size_t{4} << 20;
constexpr std::size_t MAX_PICTURES = 32;
constexpr double LINK_MARGIN = 5; // a finger is blunter than a line of text

// Empty unless the address names something inside the asset folder.
std::string_view assetPathOf(std::string_view url) {
    if (!url.starts_with(WebPopup::ASSET_ADDRESS) || url.find("..") != std::string_view::npos) return {};
    const std::string_view path = url.substr(0, url.find('?')).substr(WebPopup::ASSET_ADDRESS.size());
    return path.starts_with('/') ? "" : path;
}

} // namespace

WebPopup::WebPopup(const Platform& platform, Box box, const std::string& url, Check check)
    : ScrollView(platform, box.width(), box.height()), platform_(platform), check_(std::move(check)) {
    setPosition({box.l, box.t});
    platform.display.overlay.insert(*this);
    load(url);
}

bool WebPopup::passes(const Request& request) {
    // The check comes first, so it hears of the closing address too.
    if (check_(request) && !request.url.starts_with(CLOSE_ADDRESS)) return true;
    loading_.cancel();
    downloads_.clear();
    removeSelf();
    return false;
}

void WebPopup::load(const std::string& url) {
    if (!passes({.url = url})) return;
    loading_.cancel();
    if (!isWebAddress(url)) {
        const std::string_view path = assetPathOf(url);
        if (const auto source = path.empty() ? std::nullopt : platform_.assets.read(path)) return show(url, *source);
        // The answer is not needed: if the check accepts the failure, the page shown before stays.
        passes({url, "There is no such page."});
        return;
    }
    const HttpRequest request{.url = url, .timeout = TIMEOUT, .maxSize = MAX_PAGE_BYTES};
    loading_ = platform_.http.request(request, [this, url](const HttpResponse& response) {
        if (response.isSuccess()) return show(url, response.body);
        passes({url, response.isError ? "The page could not be reached."
                                      : "The server answered " + std::to_string(response.status) + '.'});
    });
}

void WebPopup::show(const std::string& url, std::string_view source) {
    url_ = url;
    blocks_ = html::parse(source);
    // This must come before laying out, which fills downloads_ again for the new page.
    downloads_.clear();
    layOut();
    scrollTo(0);
}

void WebPopup::layOut() {
    content.clear();
    html::Layout layout =
        html::layOut(blocks_, content, width(), platform_.assets,
                     [this](const std::string& reference) { return pictureAt(html::resolveAddress(url_, reference)); });
    links_ = std::move(layout.links);
    setContentHeight(layout.height);
}

const Picture* WebPopup::pictureAt(const std::string& url) {
    if (const std::string_view path = assetPathOf(url); !path.empty()) return &platform_.assets.picture(path);
    // A picture still on its way, or one that failed, is found here as null and is not requested
    // again by the next layout.
    if (const auto known = downloads_.find(url); known != downloads_.end()) return known->second.picture;
    if (!isWebAddress(url) || downloads_.size() == MAX_PICTURES) return nullptr;

    // Named by a digest, so that no part of the address reaches the path.
    const std::string file = platform_.system.temporaryDirectory() + '/' + hexadecimal(hmacSha1({}, url));
    const HttpRequest request{.url = url, .timeout = TIMEOUT, .maxSize = MAX_PICTURE_BYTES, .downloadTo = file};
    // The callback keeps this reference, which holds because a map's entries stay in place while
    // others are added.
    Download& download = downloads_[url];
    download.request = platform_.http.request(request, [this, &download, file](const HttpResponse& response) {
        if (!response.isSuccess()) return;
        download.picture = &platform_.assets.picture(file);
        layOut();
    });
    return nullptr;
}

void WebPopup::pressed(Press press, Point at) {
    if (press != Press::Lifted) return;
    // All links are tried at their exact size before any is widened, so a touch inside one never
    // goes to its neighbour. A link ending at 50 is missed from 53 in the first round and hit in
    // the second, where it reaches 55. Loading can replace links_, so the loops end with it.
    for (const double margin : {0.0, LINK_MARGIN}) {
        for (const auto& [box, reference] : links_) {
            const Box reach{box.l - margin, box.t - margin, box.r + margin, box.b + margin};
            if (reach.contains(at)) return load(html::resolveAddress(url_, reference));
        }
    }
}

} // namespace platform
