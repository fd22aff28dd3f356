// The pixels of pictures and glyphs, packed into a few shared textures so that most of a frame is one batch.
#pragma once

#include "platform/desktop/packer.hpp"
#include "platform/desktop/sdl.hpp"
#include "platform/drawlist.hpp"

#include <map>
#include <tuple>

namespace platform {

class AssetFolder;
class Typeface;
enum class Density;

class TexturePages final : public TextureSource {
public:
    TexturePages(SDL_Renderer& renderer, AssetFolder& assets);

    const Region& region(const Picture& picture) override;
    const Glyph& glyph(const Font& font, char32_t code, int pixelsPerEm) override;
    [[nodiscard]] Point white(int page) const override;

    void clear();
    // Once empty: decodes what the assets keep ready. The density also holds for what is decoded later.
    void load(Density density);

    // Null for Paint::NO_PAGE.
    [[nodiscard]] SDL_Texture* texture(int page) const;
    [[nodiscard]] std::size_t bytesUsed() const;
    // Pictures that had to be decoded in the middle of a frame, because they were not kept ready.
    [[nodiscard]] const std::vector<const Picture*>& latecomers() const { return latecomers_; }

private:
    struct Page {
        Packer packer;
        TexturePtr texture; // made at the first upload, when the size is settled
    };
    struct Slot {
        std::size_t page = 0;
        PixelPoint corner;
    };

    std::optional<Slot> reserve(PixelSize size, PixelSize newPageSize);
    Region upload(const Bitmap& bordered, SDL_Rect ink, Slot slot);
    Region add(const Bitmap& bordered);
    std::optional<Region>& entryOf(const Picture& picture);

    SDL_Renderer& renderer_;
    AssetFolder& assets_;
    Density density_{};
    int maxSide_ = 0;
    std::vector<Page> pages_;
    std::vector<std::optional<Region>> regions_; // by picture index
    std::map<std::tuple<const Typeface*, int, char32_t>, Glyph> glyphs_;
    std::vector<const Picture*> latecomers_;
};

} // namespace platform
