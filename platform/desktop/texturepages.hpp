// The pixels of pictures and glyphs, packed into a few shared textures so that most of a frame is one batch.
#pragma once

#include "platform/desktop/packer.hpp"
#include "platform/desktop/sdl.hpp"
#include "platform/drawlist.hpp"

#include <chrono>
#include <deque>
#include <future>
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

    struct Prepared;

    void clear();
    // Once empty: decodes what the assets keep ready. The density also holds for what is decoded later.
    void load(Density density);
    // Measures what the assets keep ready for another density on threads of its own, and lays out its pages, while
    // the pages at hand go on serving.
    [[nodiscard]] std::future<Prepared> prepare(Density density);
    // Uploads, for about as long as `budget`, the pictures that decoders have made ready meanwhile, and starts more;
    // once all are uploaded, puts them in place of all that the pages held and answers true. Until then the pages at
    // hand go on serving. For as long as the assets keep the same pictures ready.
    bool adopt(Prepared& prepared, std::chrono::steady_clock::duration budget);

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
    struct Job;

    [[nodiscard]] std::vector<Job> jobsFor(Density density);
    // Measures each job's picture and its ink, and finds it room on the pages; drops those that cannot be read.
    static void layOut(std::vector<Job>& jobs, std::vector<Page>& pages, int maxSide);
    static std::optional<Slot> reserve(std::vector<Page>& pages, int maxSide, PixelSize size, PixelSize newPageSize);
    Region install(std::vector<Page>& pages, const Job& job, const Bitmap& bordered);
    void enter(const Job& job, const Region& region);
    Region upload(std::vector<Page>& pages, const Bitmap& bordered, SDL_Rect ink, Slot slot);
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

struct TexturePages::Job {
    const Picture* picture;
    std::string file;
    PixelSize size;
    SDL_Rect ink{};
    std::optional<Slot> slot;
};

struct TexturePages::Prepared {
    Density density{};
    std::vector<Page> pages; // laid out; each makes its texture at its first upload
    std::vector<Job> jobs;
    std::vector<Region> regions;              // of the jobs uploaded so far, in order
    std::deque<std::future<Bitmap>> decoding; // of the jobs that follow, in order
    int pixelsInHand = 0;                     // of those
};

} // namespace platform
