/*
 * Answers page requests from files in the asset folder, with one page built in code. A path is
 * first looked up among the fixed pages and otherwise taken as a file name; both ways end in the
 * same checks on extension and characters. What is not found or not allowed gets the same 404.
 */
#include "services/pages.hpp"

#include "platform/ascii.hpp"
#include "platform/files.hpp"
#include "platform/http.hpp"

#include <utility>

namespace services {
namespace {

using Pair = std::pair<std::string_view, std::string_view>;

constexpr std::string_view HTML = "text/html; charset=utf-8";

constexpr Pair PAGES[] = {
    {"/", "/pages/official.html"},
    {"/app/ombrax", "/pages/official.html"},
    {"/howto/", "/pages/howto.html"},
    {"/store/", "/pages/store.html"},
};

// Also the list of what may be served: a file with another extension gets a 404 even when it
// exists.
constexpr Pair CONTENT_TYPES[] = {{".html", HTML}, {".css", "text/css"}, {".png", "image/png"}, {".jpg", "image/jpeg"}};

// A path that can name nothing outside the asset folder, and nothing hidden inside it.
bool isPlainPath(std::string_view path) {
    const auto isPlain = [](char c) {
        return platform::isAlphanumeric(c) || std::string_view("/._-@").find(c) != std::string_view::npos;
    };
    // Refusing "/." stops both "/../" and hidden names such as "/.git", while dots inside a name,
    // as in "a.b.png", pass.
    return path.starts_with('/') && path.find("/.") == std::string_view::npos && std::ranges::all_of(path, isPlain);
}

Reply assetFile(const std::string& assetFolder, std::string_view path) {
    for (const auto& [extension, type] : CONTENT_TYPES) {
        if (!path.ends_with(extension) || !isPlainPath(path)) continue;
        if (auto body = platform::readFile(assetFolder + std::string(path)))
            return {.body = std::move(*body), .contentType = type};
    }
    return refusal(NOT_FOUND);
}

std::string escapeHtml(std::string_view text) {
    std::string escaped;
    // One pass over the input, so an ampersand that an escape brings in is not escaped again: "<&"
    // becomes "&lt;&amp;".
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

Reply preview(std::string_view query) {
    const platform::Form form = platform::parseForm(query);
    // The field's text comes from the query, so it must go through escapeHtml before it stands in
    // the page.
    const std::string* dump = platform::findField(form, "hoge");
    if (!dump) return refusal(BAD_REQUEST);
    return {.body = R"(<!DOCTYPE html><html lang="en"><meta charset="utf-8"><title>Preview</title>)"
                    R"(<link rel="stylesheet" href="/pages/style.css"><h1>Preview</h1><pre>)" +
                    escapeHtml(*dump) + "</pre></html>\n",
            .contentType = HTML};
}

} // namespace

Reply answerPageRequest(const std::string& assetFolder, std::string_view path, std::string_view query) {
    if (path == "/gamecenter_test/_get.php") return preview(query);
    // Paths match exactly: "/howto/" finds its page, but "/howto" falls through as a file name
    // without a known extension and gets a 404.
    const auto* page = std::ranges::find(PAGES, path, &Pair::first);
    return assetFile(assetFolder, page == std::end(PAGES) ? path : page->second);
}

} // namespace services
