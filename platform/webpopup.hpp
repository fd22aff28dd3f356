// A simple web page shown above the application, without a background of its own.
#pragma once

#include "platform/htmllayout.hpp"
#include "platform/scrollview.hpp"

#include <map>

namespace platform {

// It opens when it is made and closes when it dies.
class WebPopup final : private ScrollView {
public:
    // A page closes the popup by linking here.
    static constexpr std::string_view CLOSE_ADDRESS = "popup:close";
    // Followed by its path, the address of a page among the assets. Such a page needs no server.
    static constexpr std::string_view ASSET_ADDRESS = "asset:///";

    struct Request {
        std::string url;
        std::string errorMessage; // not empty: the address could not be loaded
    };

    // Asked before every load and after every failed one; false closes the popup. It must not destroy the popup.
    using Check = std::function<bool(const Request&)>;

    // The box is in content coordinates.
    WebPopup(const Platform& platform, Box box, const std::string& url, Check check);

    [[nodiscard]] bool isOpen() const { return parent() != nullptr; }

private:
    struct Download {
        Handle request;
        const Picture* picture = nullptr;
    };

    void load(const std::string& url);
    bool passes(const Request& request);
    void show(const std::string& url, std::string_view source);
    void layOut();
    const Picture* pictureAt(const std::string& url);
    void pressed(Press press, Point at) override;

    const Platform& platform_;
    Check check_;
    Handle loading_;
    std::string url_;
    std::vector<html::Block> blocks_;
    std::vector<html::Link> links_;
    std::map<std::string, Download> downloads_; // by address
};

} // namespace platform
