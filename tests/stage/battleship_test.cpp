/*
 * Replays the script of stage 2 frame by frame without running the game, moving plain boxes where
 * the game would have objects. Each frame takes over new scroll speeds, adds the boxes of its
 * requests, follows the storm's events and then drifts everything. Whenever the storm is hidden,
 * opaque pictures must fill the field from top to bottom. This is checked for the full stage and
 * for the short one.
 */
#include "lib/tarvel/stage/stage2/sequence2_1.hpp"
#include "lib/tarvel/stage/stage2/terrain.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace ombrax {
namespace {

using namespace vocabulary;

// Stage 2's script played on paper: where its walls and its opaque pictures are on the screen.
struct Flight {
    Sequence sequence = sequence2_1::getData();
    Point speed;
    std::vector<Box> walls;
    std::vector<Box> backdrop;
    bool isStormShown = true;

    void make(const Request& request) {
        const auto sized = [&](double w, double h) {
            return Box{request.x.first, request.y.first, request.x.first + w, request.y.first + h};
        };
        // A box starts at the first value of the request's x and y. A wall brings its own size; a
        // picture's size is worked out from its file name below.
        if (request.name == addWall.name) walls.push_back(sized(*request.param->w, *request.param->h));
        // Only JPEG pictures count as cover, since that format has no transparency. The type is
        // tested first because other requests may lack the image read after it.
        if (request.type != ObjectType(WallType::IMAGE_BG) || !request.param->img->ends_with(".jpg")) return;
        const std::string& img = *request.param->img;
        const bool isHull = img.find("hull") != std::string::npos;
        backdrop.push_back(sized(img == battleship::pieces().chamber.img ? 96 : 128, isHull ? 256 : 240));
    }

    void drift() {
        for (auto* boxes : {&walls, &backdrop}) {
            for (Box& b : *boxes) b = {b.l + speed.x, b.t + speed.y, b.r + speed.x, b.b + speed.y};
            // A box is dropped once its right edge has passed L, which keeps the lists short and
            // lets the test ask at the end whether the walls are gone.
            std::erase_if(*boxes, [](const Box& b) { return b.r < L; });
        }
    }

    void play(int frame) {
        // A frame without a new speed keeps the last one, each axis by itself.
        speed = {sequence[frame].scx.value_or(speed.x), sequence[frame].scy.value_or(speed.y)};
        for (const Entry& entry : sequence[frame].seq) {
            if (const auto* request = std::get_if<Request>(&entry)) {
                make(*request);
            } else if (const auto event = std::get<StageEvent>(entry); event == bgResume) {
                isStormShown = true;
            } else if (event == bgPause || event == bgDestroy) {
                isStormShown = false;
            }
        }
        drift();
    }

    [[nodiscard]] bool showsBlack() const {
        for (double x = 0.5; x < W && !isStormShown; x += 7) {
            // One picture must reach both the top and the bottom of the column; two that share it
            // do not count.
            const auto covers = [x](const Box& b) { return b.contains({x, 0.5}) && b.contains({x, H - 0.5}); };
            if (std::ranges::none_of(backdrop, covers)) return true;
        }
        return false;
    }
};

TEST(Battleship, CoversTheFieldWheneverTheStormIsAway) {
    for (const bool isShort : {false, true}) {
        Flight flight;
        if (isShort) {
            // The short stage begins at a late frame and never plays the earlier event that hides
            // the storm, so the flag and the standing terrain are set by hand.
            flight.isStormShown = false;
            for (const Request& request : flight.sequence.shortStageTerrain) flight.make(request);
        }
        for (int frame = isShort ? 12440 : 5; frame < 15095; ++frame) {
            flight.play(frame);
            ASSERT_FALSE(flight.showsBlack()) << frame;
        }
        flight.speed = {-0.1, 0};
        // After the script the scroll creeps on for 420 frames at 0.1, or 42 in all. The field
        // must stay covered, with no wall left in it.
        for (int dying = 0; dying < 420; ++dying) flight.drift();
        EXPECT_FALSE(flight.showsBlack());
        EXPECT_TRUE(flight.walls.empty());
    }
}

} // namespace
} // namespace ombrax
