// The whole frame, from the stage's script to the HUD, under an allocator that counts.
#include "config.hpp"
#include "lib/app.hpp"
#include "lib/tarvel/stage/common/stage.hpp"
#include "platform/headless/headless.hpp"

#include <gmock/gmock.h>

#include <cstdlib>
#include <new>

namespace {

thread_local int allocations = 0;

} // namespace

// Out of line, or GCC takes the `free` for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    ++allocations;
    return std::malloc(size);
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace ombrax {
namespace {

using namespace vocabulary;

constexpr int ENTRY_FRAME = 10;
constexpr int LAST_FRAME = 800;

// Scrolls a floor and one other object past the ship, and loops.
class Parade final : public Stage {
public:
    Parade(World& stageWorld, const Request& request)
        : Stage(stageWorld, {1, BulletColor::WHITE, SoundType::BGM_STAGE_1, SoundType::BGM_BOSS_1, OUTLINE}) {
        Script s(OUTLINE);
        s.waverX(5, OUTLINE.loopEnd, {-0.5, -0.6});
        s.at(ENTRY_FRAME).add(addWall(WallType::HIT, 0, 220, {.h = 20, .w = 400})).add(request);
        open(s.finish());
    }

private:
    static constexpr Outline OUTLINE{.shortStage = 5, .loopStart = 100, .loopEnd = 300};

    void startStage() override {}
};

class Allocation : public testing::Test {
protected:
    Allocation() {
        // The headless audio would note the path of every sound that it plays.
        for (std::size_t i = 0; i < TypeTable<SEType>::records.size(); ++i)
            host.audio.disposeSound(platform::SoundId{i});
        host.step(200);
        app.env.difficulty = Difficulty::INSANE;
        app.env.isNoDeath = true;
        app.env.userData.shootButton_mode = ShootButtonMode::Hold;
    }

    // The frames that allocated although they made no object. An object that is made takes an id.
    std::vector<int> wastefulFrames(const Request& request) {
        app.classes.stages[app.env.stageData.front()] = [request](World& world) {
            return std::make_unique<Parade>(world, request);
        };
        app.switcher.show(ContentType::GAMEPLAY);
        host.step(ENTRY_FRAME);
        std::vector<int> frames;
        for (int frame = ENTRY_FRAME + 1; frame <= LAST_FRAME; ++frame) {
            const int id = app.ids.getUniqueID();
            const int before = allocations;
            host.step();
            if (allocations != before && app.ids.getUniqueID() == id + 1) frames.push_back(frame);
        }
        return frames;
    }

    platform::Headless host{{config::contentWidth, config::contentHeight}, {.device = platform::Device::Android}};
    App app{host.platform(), {}};
};

TEST_F(Allocation, AFrameThatMakesNothingAllocatesNothing) {
    std::vector<Request> requests;
    for (const auto& record : TypeTable<EnemyType>::records) {
        if (record.type == OMBRAX_GUNBIT || record.type == OMBRAX_BOOST) continue; // only their boss makes them
        if (record.type == BIG_CORE) continue; // makes a picture, which takes no id, as its core opens
        Request request = commandFor(record.type)(record.type, 320, 150);
        if (record.name.starts_with("BULLET") && request.name == addEnemy.name)
            request.name = ObjectAddEvent::ADD_TO_BULLET;
        requests.push_back(request);
    }
    for (const auto& record : TypeTable<BackgroundType>::records) {
        requests.push_back({ObjectAddEvent::ADD_TO_BG1, record.type, 200, 120, std::nullopt});
    }
    for (const Request& request : requests) {
        wastefulFrames(request); // fills the caches that are filled once, such as the glyphs' widths
        EXPECT_THAT(wastefulFrames(request), testing::IsEmpty()) << nameOf(request.type);
    }
}

} // namespace
} // namespace ombrax
