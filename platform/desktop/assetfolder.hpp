// The pictures and fonts of a folder of baked assets. It knows their sizes; a renderer holds their pixels.
#pragma once

#include "platform/assets.hpp"
#include "platform/desktop/typeface.hpp"
#include "platform/signal.hpp"

#include <map>

namespace platform {

// How many pixels a unit takes: up to one, up to two, or more.
enum class Density { Low, Medium, High };

// Whether the folder holds any picture at all, as a folder of baked assets does.
[[nodiscard]] bool holdsPictures(const std::string& folder);

class AssetFolder final : public Assets {
public:
    // `halfScale` holds the prefixes of pictures that are drawn at half their size, and must outlive this.
    explicit AssetFolder(std::string folder, std::span<const std::string_view> halfScale = {})
        : folder_(std::move(folder)), halfScale_(halfScale) {}

    const Picture& picture(std::string_view path) override;
    const Font& font(std::string_view name, double size) override;
    [[nodiscard]] std::optional<std::string> read(std::string_view path) const override;
    void keepReady(std::span<const std::string_view> prefixes) override;
    [[nodiscard]] std::vector<std::string> missing() const override { return missing_; }

    // Every picture that the last `keepReady` named.
    [[nodiscard]] std::vector<const Picture*> picturesToKeepReady();
    // The "@2x" file, if there is one, where the plain one would be magnified; at medium density, a "@lean"
    // file before either.
    [[nodiscard]] std::string fileOf(const Picture& picture, Density density) const;
    void reportMissing(std::string_view name);

    Signal<> onKeepReady;
    // Hears each missing or broken file once.
    Signal<std::string_view> onMissing;

private:
    struct Family {
        explicit Family(std::string file) : typeface(std::move(file)) {}

        Typeface typeface;
        std::map<double, SizedTypeface> sizes;
    };

    std::string folder_;
    std::span<const std::string_view> halfScale_;
    std::map<std::string, Picture, std::less<>> pictures_;
    std::map<std::string, Family, std::less<>> families_;
    std::vector<std::string> readyPrefixes_;
    std::vector<std::string> missing_;
};

} // namespace platform
