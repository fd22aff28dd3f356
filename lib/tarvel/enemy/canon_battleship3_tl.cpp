// The laser turret's shot: the jaws spread while sparks and a ring gather between them, then it snaps and recoils.
#include "lib/tarvel/enemy/motiontables.hpp"
#include "lib/util/mathutil.hpp"

namespace ombrax {
namespace {

// The beat that the parts share: the jaws snap, the shell recoils and the ring is at its smallest
// around it, and the "shoot" label sits on it. Moving it shifts those keys, but not the ones with
// plain numbers such as 34 and 56, which must still fall before and after it.
constexpr int SHOT_FRAME = 40;
// Negative because the gun is drawn pointing left. The sparks and the ring gather at this x.
constexpr double MUZZLE_X = -38;

// `side` is -1 for the jaw above the barrel and 1 for the one below.
MotionPart jaw(std::string_view mc, std::string_view asset, double side) {
    // `side` flips y and rotation but not x, so the jaws mirror each other across the barrel: at
    // frame 39 the upper one is turned by 39 and the lower by -39. The last key returns to the x
    // and y of frame 10 with no rotation, so going back to "normal" shows no jump.
    return {.mc = mc,
            .asset = asset,
            .keys = {{.frame = 10, .x = -8, .y = 15 * side},
                     {.frame = 14, .rotation = 4 * side},
                     {.frame = 34, .x = -10, .y = 17 * side, .rotation = -34 * side},
                     {.frame = SHOT_FRAME - 1, .rotation = -39 * side},
                     {.frame = SHOT_FRAME + 2, .easing = Easing::OutExpo, .x = -1, .rotation = -8 * side},
                     {.frame = 56, .x = -4, .rotation = -14 * side},
                     {.frame = 69, .x = -8, .y = 15 * side, .rotation = 0}}};
}

// Drawn in to the muzzle, where it stays as part of the flash.
MotionPart spark(std::string_view mc, double degrees, int start) {
    // The starting point lies 52 units from the muzzle in the given direction: 180 degrees would
    // put it at x = -38 - 52 = -90, y = 0.
    const Point from = calcMovement(degrees, 52);
    // A spark reaches the muzzle 14 frames after `start`, which must come before SHOT_FRAME to
    // keep the keys in order, so `start` can be 25 at most. It also sets the size of the flash: 10
    // gives a scale of 0.5, and 24 gives 1.2.
    return {.mc = mc,
            .asset = "asset/cmeffect/enemy_red_flare.png",
            .blendmode = BlendMode::Add,
            .keys = {{.frame = 1, .x = MUZZLE_X + from.x, .y = from.y, .scale = 0.7, .alpha = 0, .isVisible = false},
                     {.frame = start, .isVisible = true},
                     {.frame = start + 3, .alpha = 1},
                     {.frame = start + 14, .easing = Easing::InQuad, .x = MUZZLE_X, .y = 0, .scale = 0.5},
                     {.frame = SHOT_FRAME, .scale = 0.8},
                     {.frame = SHOT_FRAME + 2, .easing = Easing::OutQuad, .scale = start / 20.0},
                     {.frame = 64, .easing = Easing::OutQuad, .scale = 0.2, .alpha = 0, .isVisible = false}}};
}

} // namespace

// Built on the first call and shared by the clips of all these turrets. The turret looks for the
// labels by name, so a renamed label must change there too. From "shoot_ready" to "shoot" is 30
// frames, half a second at the table's rate.
const MotionTable& canon_battleship3_tl() {
    static const MotionTable table({
        .filename = "canon_battleship3_tl",
        .frameRate = 60,
        .totalFrames = 70,
        .labels = {{"normal", 1}, {"shoot_ready", 10}, {"shoot", SHOT_FRAME}, {"shoot_finish", 70}},
        .parts =
            {
                {.mc = "mount", .asset = "asset/cmenemy/CANON_BATTLESHIP_3/parts1.png"},
                jaw("upper_jaw", "asset/cmenemy/CANON_BATTLESHIP_3/parts2.png", -1),
                jaw("lower_jaw", "asset/cmenemy/CANON_BATTLESHIP_3/parts3.png", 1),
                {.mc = "shell",
                 .asset = "asset/cmenemy/CANON_BATTLESHIP_3/parts4.png",
                 .keys = {{.frame = 10},
                          {.frame = SHOT_FRAME, .x = -3},
                          {.frame = SHOT_FRAME + 3, .easing = Easing::OutExpo, .x = 9, .xScale = 0.92},
                          {.frame = 69, .x = 0, .xScale = 1}}},
                spark("spark1", 200, 10),
                spark("spark2", 65, 12),
                spark("spark3", 290, 14),
                spark("spark4", 155, 16),
                spark("spark5", 20, 18),
                spark("spark6", 245, 20),
                spark("spark7", 110, 22),
                spark("spark8", 335, 24),
                {.mc = "ring",
                 .asset = "asset/cmeffect/enemy_red_ring.png",
                 .blendmode = BlendMode::Add,
                 .keys = {{.frame = 1, .x = MUZZLE_X, .scale = 1.2, .alpha = 0.1, .isVisible = false},
                          {.frame = 13, .isVisible = true},
                          {.frame = SHOT_FRAME, .easing = Easing::InQuad, .scale = 0.1, .alpha = 1},
                          {.frame = 68,
                           .easing = Easing::OutQuad,
                           .x = MUZZLE_X - 24,
                           .xScale = 0.4,
                           .yScale = 1.2,
                           .alpha = 0,
                           .isVisible = false}}},
            },
    });
    return table;
}

} // namespace ombrax
