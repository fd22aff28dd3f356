/*
 * Steps the game frame by frame and checks in which frames each object list meets walls, the ship,
 * shots, items and the sweep. The fixture swaps the object factory so that a spawned ZAKO_1
 * becomes a probe, which notes the frame of each call it gets. A test puts probes in chosen lists,
 * steps a known number of frames and compares the notes with that list's rhythm. Frames count from
 * the last arena() call, so the first step after it is frame 1. The final tests use the same
 * stepping for wall sides, a stage clear and the screen shake.
 */
#include "lib/tarvel/base/hittest.hpp"
#include "tests/support/game.hpp"

#include <gmock/gmock.h>

namespace ombrax::test {
namespace {

using testing::ElementsAre;
using Add = ObjectAddEvent;

// Stands still and notes the frames in which the controller calls it.
struct Probe final : GameObject {
    Probe(World& world, Point at, Param& param) : GameObject(world, at) {
        // The default of 1000 keeps a probe alive through the contacts of a test; a test that
        // wants it to die passes a small a.
        set.durability = param.a.value_or(1000);
        const double half = param.radius.value_or(2);
        setHit({-half, -half, half, half});
    }

    void render(Scroll) override {
        ++renders;
        if (onRender) onRender();
    }
    void hitted(double damage) override {
        hits.push_back(frame());
        wearDown(damage);
    }
    void hittedWall(const WallContact&) override { wallHits.push_back(frame()); }
    // The status still holds the count of finished frames while a frame runs, so one is added: a
    // call during the first step is noted as 1.
    [[nodiscard]] int frame() const { return world.status.frames + 1; }

    int renders = 0;
    std::vector<int> hits, wallHits;
    std::function<void()> onRender;
};

struct FrameStep : testing::Test, Game {
    FrameStep() {
        // The init capture copies the real factory before the assignment replaces it, so other
        // types still reach it. The inner lambda may capture nothing, because it has to convert to
        // a plain pointer.
        app.classes.object = [real = app.classes.object](ObjectType type) {
            ObjectFactory* make = [](World& world, Point at, Param& param) -> std::unique_ptr<GameObject> {
                return std::make_unique<Probe>(world, at, param);
            };
            return type == ObjectType(EnemyType::ZAKO_1) ? make : real(type);
        };
        arena();
    }

    Probe& probe(Add::Name event, Point at, Param&& param = {}) {
        // The cast holds because the constructor's factory makes a Probe for each ZAKO_1. The
        // reference dangles once the game has dropped the object, so tests that expect a drop keep
        // a Weak instead.
        return static_cast<Probe&>(*spawn(event, EnemyType::ZAKO_1, at, param));
    }
    void parkGunbits() {
        for (std::size_t i = 1; i <= 2; ++i) field().ins_myships[i].body->hit.enabled = false;
    }
};

TEST_F(FrameStep, EachListMeetsWallsOnItsOwnCadence) {
    probe(Add::ADD_TO_WALL, {300, 50}, {.radius = 20});
    const Probe& bullet = probe(Add::ADD_TO_BULLET, {300, 50});
    const Probe& fastBullet = probe(Add::ADD_TO_BULLETH, {300, 50});
    const Probe& enemy = probe(Add::ADD_TO_ENEMY, {300, 50});
    const Probe& walker = probe(Add::ADD_TO_ENEMYH, {300, 50});
    // The wall ends at 300 + 20 = 320. This position lies exactly on that edge and counts as
    // outside, though its hit box still reaches 2 into the wall.
    const Probe& onTheEdge = probe(Add::ADD_TO_BULLETH, {320, 50});
    step(5);
    EXPECT_THAT(bullet.wallHits, ElementsAre(5));
    EXPECT_THAT(fastBullet.wallHits, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(enemy.wallHits, ElementsAre(2, 4));
    EXPECT_THAT(walker.wallHits, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(onTheEdge.wallHits, ElementsAre());
}

TEST_F(FrameStep, EachListHurtsTheShipOnItsOwnCadence) {
    for (const auto& [event, frame] :
         {std::pair{Add::ADD_TO_BULLETH, 1}, std::pair{Add::ADD_TO_BULLET, 2}, std::pair{Add::ADD_TO_ENEMY, 2},
          std::pair{Add::ADD_TO_ENEMYH, 2}, std::pair{Add::ADD_TO_WALL, 3}}) {
        // A new arena puts the frame count back to 0 and the ship's life to 2, so the first drop
        // below 2 dates the first contact of this list alone.
        arena();
        probe(event, MYSHIP_START);
        probe(event, MYSHIP_START);
        ASSERT_TRUE(stepUntil([&] { return status.myship_life < 2; }, 10));
        EXPECT_EQ(controller().frames(), frame);
        EXPECT_EQ(status.myship_life, 1) << "two contacts in a frame are one hit";
    }
}

TEST_F(FrameStep, GunbitsAreTouchedBeforeTheShip) {
    // With a strength of 1 the bullet is used up on the gunbits in frame 2, and nothing of it is
    // left for the ship, which keeps both lives.
    probe(Add::ADD_TO_BULLET, MYSHIP_START, {.a = 1});
    step(2);
    EXPECT_EQ(field().ins_bullet.size(), 0);
    EXPECT_EQ(status.myship_life, 2);

    // This one outlasts the gunbits: 10 falls to 8.5, and in the same two frames it goes on to
    // cost the ship a life.
    const Probe& enemy = probe(Add::ADD_TO_ENEMY, MYSHIP_START, {.a = 10});
    step(2);
    EXPECT_EQ(enemy.set.durability, 8.5);
    EXPECT_EQ(status.myship_life, 1);
}

// Both items lie on the ship from the start, so only the passes and their order decide. By frame 5
// one pass has taken type 4, added last; frame 6 brings the next pass and type 2.
TEST_F(FrameStep, OneItemAPassIsPickedUpTheLastFirst) {
    spawn(Add::ADD_TO_ITEM, ItemType::CAPSULE_RED, MYSHIP_START, {.type = 2});
    spawn(Add::ADD_TO_ITEM, ItemType::CAPSULE_RED, MYSHIP_START, {.type = 4});
    field().ship().hit.enabled = false;
    step(5);
    EXPECT_EQ(status.current_gunbit, GunbitColor::YELLOW);
    step();
    EXPECT_EQ(status.current_gunbit, GunbitColor::RED);
}

// A position of 420 or 260 is on the limit and stays, 420.5 is past it and goes. On the left the
// far edge counts: -50 + 30 = -20 stays, -50 + 29 = -21 goes. The effect stays even at -500, which
// leaves three of five.
TEST_F(FrameStep, TheSweepIsStrictAndComesEverySixthFrame) {
    probe(Add::ADD_TO_ENEMY, {420, 260});
    probe(Add::ADD_TO_ENEMY, {420.5, 0});
    probe(Add::ADD_TO_WALL, {-50, 0}).w = 30;
    probe(Add::ADD_TO_BG2, {-50, 0}).w = 29;
    probe(Add::ADD_TO_EFFECT, {-500, 0});
    step(5);
    EXPECT_EQ(count(EnemyType::ZAKO_1), 5);
    step();
    EXPECT_EQ(count(EnemyType::ZAKO_1), 3);
    EXPECT_EQ(field().ins_wall.size(), 1);
}

// The list is walked from its last entry, so the boss, added third, renders first. Its banishing
// takes 16 from what can be hit, which finishes the boss and the first enemy before the latter's
// turn. The shielded one survives with 1 because its hit box is off. The 50 additions make the
// list grow during its own walk, and they wait for the next frame to render: 50 + 1 = 51 remain.
TEST_F(FrameStep, WalksSurviveBanishingAndAddingInsideThem) {
    const Weak<GameObject> weak = probe(Add::ADD_TO_ENEMY, {300, 10}, {.a = 16});
    Probe& shielded = probe(Add::ADD_TO_ENEMY, {300, 30}, {.a = 1});
    shielded.hit.enabled = false;
    Probe& boss = probe(Add::ADD_TO_ENEMY, {300, 50}, {.a = 16});
    probe(Add::ADD_TO_BULLET, {300, 70});
    static_cast<Probe&>(*weak).onRender = [] { ADD_FAILURE() << "rendered after it was dropped"; };
    Probe* child = nullptr;
    boss.onRender = [&] {
        app.dispatcher.send(StatusEvent::BANISH_BULLET);
        for (int i = 0; i < 50; ++i) child = &probe(Add::ADD_TO_ENEMY, {300, 90});
    };
    step();
    EXPECT_FALSE(weak);
    EXPECT_EQ(shielded.renders, 1);
    EXPECT_EQ(child->renders, 0);
    EXPECT_EQ(field().ins_enemy.size(), 51);
    EXPECT_EQ(field().ins_bullet.size(), 0);
}

// The shot starts with 1 and pays 0.4 for the frail enemy, leaving 0.6, so it flies on. At 14 a
// frame it goes from 124 to 138 and reaches the tough one at 152 in frame 5.
TEST_F(FrameStep, AShotAndItsTargetTakeEachOthersStrength) {
    parkGunbits();
    const Weak<GameObject> frail = probe(Add::ADD_TO_ENEMY, {124, 120}, {.a = 0.4});
    const Probe& tough = probe(Add::ADD_TO_ENEMY, {152, 120}, {.a = 100});
    field().ins_myships.resize(1);
    setShooting(true);
    step(3); // fired in frame 2 at x 110, at 124 in frame 3
    EXPECT_FALSE(frail);
    EXPECT_DOUBLE_EQ((*field().ins_myships[0].shots.firstToLast()).set.durability, 0.6);
    step(2);
    EXPECT_DOUBLE_EQ(tough.set.durability, 98.8);
}

// The wall covers 100 to 140 both ways. In these cases right and bottom are measured 10 beyond the
// walker's position, left and top from the position itself. At (115, 115) that gives 125 - 100 =
// 25 and 140 - 115 = 25, a tie of all four that goes to Top. At (135, 95) Left and Bottom tie at 5
// and Left wins.
TEST_F(FrameStep, TheWallSideIsTheShallowestAndTiesGoTopLeftBottomRight) {
    using enum WallContact::Side;
    Probe& wall = probe(Add::ADD_TO_WALL, {100, 100});
    wall.hit.resize({0, 0, 40, 40});
    Probe& walker = probe(Add::ADD_TO_ENEMYH, {}, {.radius = 10});
    struct Case {
        Point at;
        WallContact::Side side;
        double dist;
    };
    for (const Case& c : {Case{{120, 93}, Bottom, 3}, Case{{92, 120}, Right, 2}, Case{{115, 115}, Top, 25},
                          Case{{135, 95}, Left, 5}, Case{{95, 95}, Bottom, 5}}) {
        walker.setPosition(c.at);
        const auto contact = checkHitDirection(walker, wall).value();
        EXPECT_EQ(contact.side, c.side) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(contact.dist, c.dist);
    }
    // Here 90 + 10 = 100 only touches the wall's upper edge, and a depth of 0 is no contact.
    walker.setPosition({120, 90});
    EXPECT_FALSE(checkHitDirection(walker, wall));
}

// The clear is sent from inside an object's render call, in the middle of frame 2. That frame must
// still run to its end, or its shot would be missing on one side and playback would part from the
// game.
TEST_F(FrameStep, TheFrameThatClearsAStageStillFiresAsItsReplayWill) {
    app.env.userData.shootButton_mode = ShootButtonMode::Always;
    step();
    probe(Add::ADD_TO_ENEMY, {300, 20}).onRender = [this] { app.dispatcher.send(StatusEvent::STAGE_CLEAR_DISPLAY); };
    step(); // the first volley is due
    EXPECT_FALSE(controller().isRendering());
    EXPECT_EQ(field().ins_myships.front().shots.size(), 1);
}

TEST_F(FrameStep, AShakeReturnsToItsBaseWithoutADraw) {
    step();
    app.dispatcher.send(StatusEvent::SCREEN_SHAKE);
    // Without this flag a shake that never started would pass too, since it also ends at the base
    // position.
    bool hasMoved = false;
    const int draws = drawsIn([&] {
        for (int i = 0; i < 24; ++i) {
            step();
            hasMoved |= controller().displayObject().position() != Point{20, 30};
        }
    });
    EXPECT_TRUE(hasMoved);
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(controller().displayObject().position(), (Point{20, 30}));
}

} // namespace
} // namespace ombrax::test
