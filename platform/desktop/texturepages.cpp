#include "platform/desktop/texturepages.hpp"

#include "platform/desktop/assetfolder.hpp"

#include <algorithm>
#include <future>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {
namespace {

// Just short of a power of two, whose rows would all fight for the same lines of a processor's cache.
constexpr PixelSize SHARED_PAGE{4080, 4096};
constexpr int SPARE_ROWS = 24; // of a shared page, for glyphs
constexpr PixelSize OVERFLOW_PAGE{1008, 1024};
constexpr int WHITE_SIDE = 2;
constexpr std::size_t DECODERS = 8;
// The most that decoders may hold at once, unless it is a single picture.
constexpr int PIXELS_IN_HAND = 120'000;
constexpr int PIXELS_IN_HAND_WITHOUT_PAGES = 2'000'000;

// It gets a page of its own: it is drawn once or twice a frame, and packs badly.
bool isBackdrop(PixelSize size) {
    return size.area() >= 400'000;
}

PixelSize withBorder(PixelSize size) {
    return {size.width + 2, size.height + 2};
}

// Repeats the outermost pixels once, so that filtering neither takes in a neighbour nor fades the edge of a tile.
void fillBorder(Bitmap& bordered) {
    for (int y = 1; y < bordered.height - 1; ++y) {
        bordered.at(0, y) = bordered.at(1, y);
        bordered.at(bordered.width - 1, y) = bordered.at(bordered.width - 2, y);
    }
    std::copy_n(&bordered.at(0, 1), bordered.width, &bordered.at(0, 0));
    std::copy_n(&bordered.at(0, bordered.height - 2), bordered.width, &bordered.at(0, bordered.height - 1));
}

Bitmap withBorder(const Bitmap& ink) {
    if (ink.pixels.empty()) return {};
    Bitmap bordered(ink.width + 2, ink.height + 2);
    for (int y = 0; y < ink.height; ++y) std::copy_n(&ink.at(0, y), ink.width, &bordered.at(1, y + 1));
    fillBorder(bordered);
    return bordered;
}

// Empty when the file is missing or broken.
Bitmap decodeWithBorder(const std::string& file) {
    auto bordered = decodePicture(file, 1);
    if (!bordered) return {};
    fillBorder(*bordered);
    return std::move(*bordered);
}

// Whether filtering would show anything within this box of the picture inside the border.
bool hasInk(const Bitmap& bordered, SDL_Rect box) {
    for (int y = box.y; y < box.y + box.h + 2; ++y) {
        const std::uint32_t* row = &bordered.at(box.x, y);
        if (std::any_of(row, row + box.w + 2, [](std::uint32_t pixel) { return pixel != 0; })) return true;
    }
    return false;
}

// The picture inside the border, less the margins in which filtering would show nothing.
SDL_Rect inkOf(const Bitmap& bordered) {
    SDL_Rect ink{0, 0, bordered.width - 2, bordered.height - 2};
    while (ink.h > 1 && !hasInk(bordered, {ink.x, ink.y + ink.h - 1, ink.w, 1})) --ink.h;
    while (ink.w > 1 && !hasInk(bordered, {ink.x + ink.w - 1, ink.y, 1, ink.h})) --ink.w;
    for (; ink.h > 1 && !hasInk(bordered, {ink.x, ink.y, ink.w, 1}); --ink.h) ++ink.y;
    for (; ink.w > 1 && !hasInk(bordered, {ink.x, ink.y, 1, ink.h}); --ink.w) ++ink.x;
    return ink;
}

// Runs of cells along each band, each joined to a like run above it. None when the ink is best drawn whole.
std::vector<Box> inkedParts(const Bitmap& bordered, SDL_Rect ink) {
    constexpr int CELL = 32;
    constexpr int SMALLEST_AREA = 50'000;
    constexpr double WORTHWHILE_SHARE = 0.85;
    const int width = ink.w;
    const int height = ink.h;
    if (width * height < SMALLEST_AREA) return {};

    std::vector<Box> parts;
    double area = 0;
    for (int y = 0; y < height; y += CELL) {
        const int rows = std::min(CELL, height - y);
        for (int x = 0; x < width; x += CELL) {
            const int left = x;
            while (x < width && hasInk(bordered, {ink.x + x, ink.y + y, std::min(CELL, width - x), rows}))
                x = std::min(x + CELL, width);
            if (x == left) continue;
            const Box run{1.0 * left, 1.0 * y, 1.0 * x, 1.0 * (y + rows)};
            area += run.width() * run.height();
            const auto above = std::ranges::find_if(
                parts, [&](Box part) { return part.l == run.l && part.r == run.r && part.b == run.t; });
            (above == parts.end() ? parts.emplace_back(run) : *above).b = run.b;
        }
    }
    if (area > WORTHWHILE_SHARE * width * height) parts.clear();
    return parts;
}

template <class Work>
auto inBackground(Work work) {
    return std::async(std::launch::async, [work = std::move(work)]() mutable {
        auto result = work();
        SDL_TLSCleanup(); // SDL frees its error text only for threads that it made
        return result;
    });
}

// Hands each job's picture to `use`, in order and on this thread, while decoders run ahead.
template <class Job, class Use>
void decodeEach(std::vector<Job>& jobs, int mostPixelsInHand, Use use) {
    std::vector<std::future<Bitmap>> decoded;
    int pixelsInHand = 0;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        while (decoded.size() < std::min(i + DECODERS, jobs.size())) {
            const Job& next = jobs[decoded.size()];
            if (pixelsInHand > 0 && pixelsInHand + next.size.area() > mostPixelsInHand) break;
            pixelsInHand += next.size.area();
            decoded.push_back(inBackground([&next] { return decodeWithBorder(next.file); }));
        }
        use(jobs[i], decoded[i].get());
        pixelsInHand -= jobs[i].size.area();
    }
}

// Left to itself, the C library would soon take pictures from its heaps, where their room stays resident for good.
void keepLargeBlocksOutOfTheHeap() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    mallopt(M_TRIM_THRESHOLD, 512 << 10); // not to give back and fetch again what each frame uses
#endif
}

void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

TexturePages::TexturePages(SDL_Renderer& renderer, AssetFolder& assets) : renderer_(renderer), assets_(assets) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    maxSide_ = std::min(info.max_texture_width, info.max_texture_height);
    keepLargeBlocksOutOfTheHeap(); // before the first picture is decoded
}

const Region& TexturePages::region(const Picture& picture) {
    std::optional<Region>& entry = entryOf(picture);
    if (!entry) {
        entry = add(decodeWithBorder(assets_.fileOf(picture, density_)));
        if (entry->page == Paint::NO_PAGE) assets_.reportMissing(picture.path);
        latecomers_.push_back(&picture);
    }
    return *entry;
}

const Glyph& TexturePages::glyph(const Font& font, char32_t code, int pixelsPerEm) {
    Typeface& typeface = static_cast<const SizedTypeface&>(font).typeface();
    const auto [entry, isNew] = glyphs_.try_emplace({&typeface, pixelsPerEm, code});
    if (isNew) {
        const GlyphBitmap made = typeface.rasterise(code, pixelsPerEm);
        entry->second = {add(withBorder(made.ink)), {static_cast<double>(made.left), static_cast<double>(made.top)}};
    }
    return entry->second;
}

Point TexturePages::white(int page) const {
    const PixelSize size = pages_[static_cast<std::size_t>(page)].packer.size();
    return {WHITE_SIDE / 2.0 / size.width, WHITE_SIDE / 2.0 / size.height};
}

void TexturePages::clear() {
    pages_.clear();
    regions_.clear();
    glyphs_.clear();
    latecomers_.clear();
}

std::vector<TexturePages::Job> TexturePages::jobsFor(Density density) {
    std::vector<Job> jobs;
    for (const Picture* picture : assets_.picturesToKeepReady())
        jobs.push_back({picture, assets_.fileOf(*picture, density)});
    return jobs;
}

void TexturePages::layOut(std::vector<Job>& jobs, std::vector<Page>& pages, int maxSide) {
    std::erase_if(jobs, [](Job& job) {
        const auto size = readPictureSize(job.file);
        if (size) job.size = *size;
        return !size;
    });
    // Each is decoded twice: the pages cannot be laid out until all are measured, and holding them would double the
    // peak.
    std::ranges::stable_sort(jobs, std::greater{}, [](const Job& job) { return job.size.area(); });
    decodeEach(jobs, PIXELS_IN_HAND_WITHOUT_PAGES, [](Job& job, const Bitmap& bordered) { job.ink = inkOf(bordered); });

    std::ranges::stable_sort(jobs, std::greater{}, [](const Job& job) { return job.ink.h; });
    for (Job& job : jobs) {
        if (job.ink.w > 0) job.slot = reserve(pages, maxSide, {job.ink.w, job.ink.h}, SHARED_PAGE);
    }
    for (Page& page : pages) page.packer.trim(SPARE_ROWS);
    returnFreedMemory();
    // The largest go first, while most pages take no memory yet.
    std::ranges::stable_sort(jobs, std::greater{}, [](const Job& job) { return job.size.area(); });
}

Region TexturePages::install(std::vector<Page>& pages, const Job& job, const Bitmap& bordered) {
    return job.slot && PixelSize{bordered.width, bordered.height} == withBorder(job.size)
               ? upload(pages, bordered, job.ink, *job.slot)
               : Region{};
}

void TexturePages::enter(const Job& job, const Region& region) {
    if (region.page == Paint::NO_PAGE) assets_.reportMissing(job.picture->path);
    entryOf(*job.picture) = region;
}

void TexturePages::load(Density density) {
    density_ = density;
    std::vector<Job> jobs = jobsFor(density_);
    layOut(jobs, pages_, maxSide_);
    decodeEach(jobs, PIXELS_IN_HAND,
               [this](const Job& job, const Bitmap& bordered) { enter(job, install(pages_, job, bordered)); });
    returnFreedMemory();
}

std::future<TexturePages::Prepared> TexturePages::prepare(Density density) {
    // Only the files are read away from this thread.
    return inBackground([density, jobs = jobsFor(density), maxSide = maxSide_]() mutable {
        Prepared prepared{.density = density};
        layOut(jobs, prepared.pages, maxSide);
        prepared.jobs = std::move(jobs);
        return prepared;
    });
}

bool TexturePages::adopt(Prepared& prepared, std::chrono::steady_clock::duration budget) {
    const auto start = std::chrono::steady_clock::now();
    const std::size_t count = prepared.jobs.size();
    // Decoders run ahead, between frames too, within the pixels that they may hold; each picture is uploaded in turn.
    const auto launch = [&] {
        for (std::size_t next = prepared.regions.size() + prepared.decoding.size();
             next < count && prepared.decoding.size() < DECODERS; ++next) {
            const Job& job = prepared.jobs[next];
            const int area = job.size.area();
            if (prepared.pixelsInHand > 0 && prepared.pixelsInHand + area > PIXELS_IN_HAND_WITHOUT_PAGES) return;
            prepared.pixelsInHand += area;
            prepared.decoding.push_back(inBackground([file = job.file] { return decodeWithBorder(file); }));
        }
    };
    launch();
    while (!prepared.decoding.empty() &&
           prepared.decoding.front().wait_for(std::chrono::seconds(0)) == std::future_status::ready &&
           std::chrono::steady_clock::now() - start < budget) {
        const Job& job = prepared.jobs[prepared.regions.size()];
        prepared.regions.push_back(install(prepared.pages, job, prepared.decoding.front().get()));
        prepared.decoding.pop_front();
        prepared.pixelsInHand -= job.size.area();
        launch();
    }
    if (prepared.regions.size() < count) return false;
    clear();
    density_ = prepared.density;
    pages_ = std::move(prepared.pages);
    for (std::size_t i = 0; i < count; ++i) enter(prepared.jobs[i], prepared.regions[i]);
    returnFreedMemory();
    return true;
}

SDL_Texture* TexturePages::texture(int page) const {
    return page == Paint::NO_PAGE ? nullptr : pages_[static_cast<std::size_t>(page)].texture.get();
}

std::size_t TexturePages::bytesUsed() const {
    std::size_t bytes = 0;
    for (const Page& page : pages_)
        bytes += sizeof(std::uint32_t) * page.packer.size().width * page.packer.size().height;
    return bytes;
}

std::optional<TexturePages::Slot> TexturePages::reserve(std::vector<Page>& pages, int maxSide, PixelSize size,
                                                        PixelSize newPageSize) {
    const PixelSize room = withBorder(size);
    const PixelSize ownPageSize{room.width + WHITE_SIDE, room.height};
    if (ownPageSize.width > maxSide || ownPageSize.height > maxSide) return std::nullopt;

    for (std::size_t i = 0; i < pages.size() && !isBackdrop(size); ++i) {
        if (const auto corner = pages[i].packer.place(room)) return Slot{i, *corner};
    }
    const PixelSize sharedPageSize{std::clamp(newPageSize.width, ownPageSize.width, maxSide),
                                   std::clamp(newPageSize.height, ownPageSize.height, maxSide)};
    Packer packer(isBackdrop(size) ? ownPageSize : sharedPageSize);
    std::ignore = packer.place({WHITE_SIDE, WHITE_SIDE});
    const PixelPoint corner = packer.place(room).value();
    pages.push_back({std::move(packer)});
    return Slot{pages.size() - 1, corner};
}

Region TexturePages::upload(std::vector<Page>& pages, const Bitmap& bordered, SDL_Rect ink, Slot slot) {
    Page& page = pages[slot.page];
    const PixelSize size = page.packer.size();
    const auto write = [&](const Bitmap& bitmap, SDL_Rect part, PixelPoint at) {
        const SDL_Rect rect{at.x, at.y, part.w, part.h};
        return SDL_UpdateTexture(page.texture.get(), &rect, &bitmap.at(part.x, part.y), bitmap.pitch()) == 0;
    };
    if (!page.texture) {
        page.texture = createBitmapTexture(renderer_, size.width, size.height);
        SDL_SetTextureScaleMode(page.texture.get(), SDL_ScaleModeLinear);
        write(Bitmap(WHITE_SIDE, WHITE_SIDE, 0xFFFFFFFF), {0, 0, WHITE_SIDE, WHITE_SIDE}, {});
    }
    if (!write(bordered, {ink.x, ink.y, ink.w + 2, ink.h + 2}, slot.corner)) return {};
    const double left = slot.corner.x + 1;
    const double top = slot.corner.y + 1;
    return {.page = static_cast<int>(slot.page),
            .texels = {left, top, left + ink.w, top + ink.h},
            .whole = {left - ink.x, top - ink.y, left - ink.x + bordered.width - 2, top - ink.y + bordered.height - 2},
            .perTexel = {1.0 / size.width, 1.0 / size.height},
            .isOpaque = bordered.isOpaque(),
            .inked = inkedParts(bordered, ink)};
}

Region TexturePages::add(const Bitmap& bordered) {
    if (bordered.pixels.empty()) return {};
    const SDL_Rect all{0, 0, bordered.width - 2, bordered.height - 2};
    const auto slot = reserve(pages_, maxSide_, {all.w, all.h}, OVERFLOW_PAGE);
    return slot ? upload(pages_, bordered, all, *slot) : Region{};
}

std::optional<Region>& TexturePages::entryOf(const Picture& picture) {
    if (picture.index >= regions_.size()) regions_.resize(picture.index + 1);
    return regions_[picture.index];
}

} // namespace platform
