#include "platform/batcher.hpp"

#include "platform/transform.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace platform {
namespace {

constexpr std::array<std::pair<std::size_t, std::size_t>, 4> EDGES{{{0, 1}, {1, 3}, {3, 2}, {2, 0}}};

bool isUpright(const Quad& quad) {
    return quad[0].y == quad[1].y && quad[0].x == quad[2].x;
}

} // namespace

void Batcher::begin(Box target) {
    target_ = target;
    digests_.fill(0);
    origin_ = {target.l, target.t};
    cellsPerPixel_ = {CELLS / target.width(), CELLS / target.height()};
    entries_.clear();
    batches_.clear();
    covered_.clear();
}

void Batcher::add(const Quad& quad, Box bounds, const Paint& paint, bool isSharp) {
    digest(quad, bounds, paint);
    trace(quad, bounds);
    std::size_t chosen = batches_.size();
    for (std::size_t batch = batches_.size(); batch-- > 0;) {
        if (batches_[batch].paint == paint) chosen = batch;
        if (touches(covered_[batch])) break;
    }
    if (chosen == batches_.size()) {
        batches_.push_back({paint});
        covered_.emplace_back();
    }
    for (std::size_t row = firstRow_; row <= lastRow_; ++row) covered_[chosen][row] |= footprint_[row];
    batches_[chosen].vertexCount += QUAD_TRIANGLES.size();
    batches_[chosen].isSharp = batches_[chosen].isSharp && isSharp;
    entries_.push_back({quad, chosen});
}

void Batcher::end() {
    findChanges();
    lastDigests_ = digests_;
    lastTarget_ = target_;
    std::size_t total = 0;
    for (Batch& batch : batches_) batch.firstVertex = total += batch.vertexCount;
    vertices_.resize(total);
    // Each batch fills from its end, which leaves `firstVertex` at its start.
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        std::size_t next = batches_[entry->batch].firstVertex -= QUAD_TRIANGLES.size();
        for (const std::size_t corner : QUAD_TRIANGLES) vertices_[next++] = entry->quad[corner];
    }
}

// The whole pixels that a region takes.
Box Batcher::regionBox(std::size_t row, std::size_t column) const {
    const Point size{target_.width() / REGIONS, target_.height() / REGIONS};
    const auto from = [](double origin, double step, std::size_t index) {
        return origin + static_cast<double>(index) * step;
    };
    return {std::floor(from(target_.l, size.x, column)), std::floor(from(target_.t, size.y, row)),
            std::ceil(from(target_.l, size.x, column + 1)), std::ceil(from(target_.t, size.y, row + 1))};
}

// Each run of changed regions in a row either lengthens a box that ends in the row above, one of the same columns, or
// starts one.
void Batcher::findChanges() {
    changedAreas_.clear();
    changed_ = {};
    if (target_ != lastTarget_) {
        changed_ = target_;
        changedAreas_.push_back(target_);
        return;
    }
    const auto isChanged = [&](std::size_t row, std::size_t column) {
        return digests_[row * REGIONS + column] != lastDigests_[row * REGIONS + column];
    };
    std::size_t endingAbove = 0; // the boxes from here on end in the row above
    for (std::size_t row = 0; row < REGIONS; ++row) {
        std::size_t endingHere = changedAreas_.size();
        for (std::size_t column = 0; column < REGIONS; ++column) {
            if (!isChanged(row, column)) continue;
            const std::size_t first = column;
            while (column + 1 < REGIONS && isChanged(row, column + 1)) ++column;
            const Box run = uniteAreas(regionBox(row, first), regionBox(row, column));
            changed_ = uniteAreas(changed_, run);
            if (changedAreas_.size() > MOST_AREAS) continue; // scattered: the one box that holds them all will do
            const auto above = std::next(changedAreas_.begin(), static_cast<std::ptrdiff_t>(endingAbove));
            const auto here = std::next(changedAreas_.begin(), static_cast<std::ptrdiff_t>(endingHere));
            const auto same =
                std::find_if(above, here, [&](const Box& box) { return box.l == run.l && box.r == run.r; });
            if (same == here) {
                changedAreas_.push_back(run);
                continue;
            }
            const Box grown{same->l, same->t, same->r, run.b};
            changedAreas_.erase(same);
            changedAreas_.push_back(grown);
            --endingHere;
        }
        endingAbove = endingHere;
    }
    if (changedAreas_.size() > MOST_AREAS) changedAreas_.assign(1, changed_);
}

// Pictures, filtering aside, are drawn as they are added: the same quads in the same order give the same pixels,
// whatever the batches, and what else lies in a region does not reach into it.
void Batcher::digest(const Quad& quad, Box bounds, const Paint& paint) {
    static_assert(sizeof(Quad) % sizeof(std::uint64_t) == 0); // of which padding would take no part
    std::array<std::uint64_t, sizeof(Quad) / sizeof(std::uint64_t) + 2> words{};
    std::memcpy(words.data(), quad.data(), sizeof(Quad));
    const Box& clip = paint.clip;
    words[words.size() - 2] = static_cast<std::uint64_t>(paint.page) << 8 | static_cast<std::uint64_t>(paint.blend);
    const auto bits = [](double edge) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(edge)); };
    words.back() = bits(clip.l) ^ bits(clip.t) << 16 ^ bits(clip.r) << 32 ^ bits(clip.b) << 48;
    std::uint64_t hash = 0x9E3779B97F4A7C15;
    for (const std::uint64_t word : words) hash = (hash ^ word) * 0x100000001B3 ^ hash >> 29;

    const auto regionOf = [](double at, double from, double size) {
        const double region = (at - from) * REGIONS / size;
        return region > 0 ? static_cast<std::size_t>(std::min(region, REGIONS - 1.0)) : 0;
    };
    const std::size_t left = regionOf(bounds.l, target_.l, target_.width());
    const std::size_t right = regionOf(bounds.r, target_.l, target_.width());
    const std::size_t top = regionOf(bounds.t, target_.t, target_.height());
    const std::size_t bottom = regionOf(bounds.b, target_.t, target_.height());
    // What is drawn before an unblended rectangle that covers a whole region cannot show there. The regions that it
    // covers are those that it touches, but for some along its edges.
    std::pair<std::size_t, std::size_t> rows{1, 0}; // none
    std::pair<std::size_t, std::size_t> columns{1, 0};
    if (paint.blend == Paint::Blend::Replace && isRectangle(quad)) {
        const auto inside = [](std::size_t first, std::size_t last, const auto& isInside) {
            while (first <= last && !isInside(first)) ++first;
            while (last > first && !isInside(last)) --last;
            return std::pair{first, last};
        };
        rows = inside(top, bottom, [&](std::size_t row) {
            const Box box = regionBox(row, left);
            return box.t >= bounds.t && box.b <= bounds.b;
        });
        columns = inside(left, right, [&](std::size_t column) {
            const Box box = regionBox(top, column);
            return box.l >= bounds.l && box.r <= bounds.r;
        });
    }
    for (std::size_t row = top; row <= bottom; ++row) {
        const bool isRowCovered = row >= rows.first && row <= rows.second;
        for (std::size_t column = left; column <= right; ++column) {
            std::uint64_t& region = digests_[row * REGIONS + column];
            if (isRowCovered && column >= columns.first && column <= columns.second) region = 0;
            region = (region ^ hash) * 0xFF51AFD7ED558CCD + 1;
        }
    }
}

void Batcher::trace(const Quad& quad, Box bounds) {
    const auto toCells = [this](double x, double y) {
        return Point{(x - origin_.x) * cellsPerPixel_.x, (y - origin_.y) * cellsPerPixel_.y};
    };
    const auto cellOf = [](double at) { return at > 0 ? static_cast<std::size_t>(std::min(at, CELLS - 1.0)) : 0; };
    const auto run = [&](double from, double to) {
        return (~Row() << cellOf(from)) & (~Row() >> (CELLS - 1 - cellOf(to)));
    };
    const Point topLeft = toCells(bounds.l, bounds.t);
    const Point bottomRight = toCells(bounds.r, bounds.b);
    firstRow_ = cellOf(topLeft.y);
    lastRow_ = cellOf(bottomRight.y);
    // A small quad's box takes few cells more than the quad: not worth walking its edges.
    constexpr std::size_t FEWEST_ROWS_TO_WALK = 4;
    if (isUpright(quad) || lastRow_ - firstRow_ < FEWEST_ROWS_TO_WALK) {
        std::fill(footprint_.begin() + firstRow_, footprint_.begin() + lastRow_ + 1, run(topLeft.x, bottomRight.x));
        return;
    }

    // In each row a turned quad reaches as far as the stretches of its edges that cross the row.
    std::array<double, CELLS> lefts;
    std::array<double, CELLS> rights;
    std::fill(lefts.begin() + firstRow_, lefts.begin() + lastRow_ + 1, CELLS);
    std::fill(rights.begin() + firstRow_, rights.begin() + lastRow_ + 1, 0);
    for (const auto& [one, other] : EDGES) {
        Point upper = toCells(quad[one].x, quad[one].y);
        Point lower = toCells(quad[other].x, quad[other].y);
        if (upper.y > lower.y) std::swap(upper, lower);
        const double slope = upper.y < lower.y ? (lower.x - upper.x) / (lower.y - upper.y) : 0;
        const auto xAt = [&](double y) { return upper.x + slope * (std::clamp(y, upper.y, lower.y) - upper.y); };
        for (std::size_t row = std::max(cellOf(upper.y), firstRow_); row <= std::min(cellOf(lower.y), lastRow_);
             ++row) {
            const auto y = static_cast<double>(row);
            lefts[row] = std::min({lefts[row], xAt(y), xAt(y + 1)});
            rights[row] = std::max({rights[row], xAt(y), xAt(y + 1)});
        }
    }
    for (std::size_t row = firstRow_; row <= lastRow_; ++row) footprint_[row] = run(lefts[row], rights[row]);
}

bool Batcher::touches(const Grid& covered) const {
    for (std::size_t row = firstRow_; row <= lastRow_; ++row) {
        if ((covered[row] & footprint_[row]).any()) return true;
    }
    return false;
}

} // namespace platform
