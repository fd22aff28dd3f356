// The spider's body, facing left about its core: breathing, ruling the line of a bomb row, and charging its laser.
#include "lib/flash/rig.hpp"
#include "lib/tarvel/bigenemy/spider_tl.hpp"
#include "lib/util/mathutil.hpp"

namespace ombrax {
namespace {

using rig::Keys;
using rig::Point;

constexpr std::string_view FLARE = "asset/st2boss/flare.png";
// The clip faces left, so distances ahead are negative. Spider shows it at half size and repeats
// this point as its own MUZZLE of 60; change both together.
constexpr double MUZZLE = -120;
constexpr double LINE_END = -680;
constexpr double LINE_PICTURE_WIDTH = 64;
// Both bounds belong to the section. The shoot labels are set one frame after the last, at 68 and
// 160.
constexpr rig::Section NORMAL{2, 39};
constexpr rig::Section AIMING{40, 67};
constexpr rig::Section CHARGING{100, 159};

// The face plates and the eyes are mounted on these keys as well, so whatever moves the face
// carries them along.
const Keys& faceKeys() {
    static const Keys keys{
        {.frame = 2, .x = -84},   {.frame = 20, .x = -86},  {.frame = 39, .x = -84},
        {.frame = 66, .x = -78},  {.frame = 71, .x = -88},  {.frame = 99, .x = -84},
        {.frame = 156, .x = -72}, {.frame = 161, .x = -90}, {.frame = 190, .x = -84},
    };
    return keys;
}

// How far the jaws and the forelegs are spread, in degrees.
double gapeAt(int frame) {
    // A key without a rotation carries the last one on: the jaws stay at 24 from frame 60 to 88,
    // then close by 99.
    static const Keys keys{
        {.frame = 2},
        {.frame = 20, .rotation = 5},
        {.frame = 39, .rotation = 0},
        {.frame = 60, .rotation = 24},
        {.frame = 88},
        {.frame = 99, .rotation = 0},
        {.frame = 150, .rotation = 52},
        {.frame = 158, .rotation = 58},
        {.frame = 163, .rotation = 36},
        {.frame = 176},
        {.frame = 190, .rotation = 0},
    };
    return poseAt(keys, frame).rotation;
}

// Bombs fall on the edge from frame 74 on, some 22 units apart. A row's last bomb may fall as the loop shows frame 40
// again, so the edge rests at the far end until it sets out anew.
const Keys& edgeKeys() {
    // The key at frame 67 holds the edge at the far end; without it the edge would slide toward
    // the muzzle from frame 1 on. From 74 to 99 it covers 530 units in 25 frames, so bombs two
    // frames apart land 42.4 clip units from each other, or 21.2 on the stage.
    static const Keys keys{
        {.frame = 1, .x = LINE_END, .xScale = 1.2, .yScale = 1.8, .isVisible = false},
        {.frame = 67},
        {.frame = 68, .x = MUZZLE, .isVisible = true},
        {.frame = 74, .easing = Easing::InQuad, .x = -150},
        {.frame = 99, .easing = Easing::Linear, .x = LINE_END},
        {.frame = 100, .isVisible = false},
    };
    return keys;
}

// A thin sight shows the whole line before either attack; then the bright line runs out to its edge.
MotionPart laserLine() {
    return {.mc = "line",
            .asset = "asset/st2boss/line.png",
            .blendmode = BlendMode::Add,
            .keys = {{.frame = 1, .yScale = 0.3, .alpha = 0},
                     {.frame = 40},
                     {.frame = 52, .yScale = 0.5, .alpha = 0.7},
                     {.frame = 67},
                     {.frame = 68, .yScale = 1.3, .alpha = 1},
                     {.frame = 99, .yScale = 0.7},
                     {.frame = 100, .yScale = 0.3, .alpha = 0},
                     {.frame = 116, .alpha = 0.6},
                     {.frame = 159, .easing = Easing::InQuad, .yScale = 1.6, .alpha = 1},
                     {.frame = 163, .alpha = 0}},
            .derive = [](int frame, Pose& pose) {
                // Once charging begins the line has a fixed end at -884; before that it ends at
                // the moving edge.
                const double end = frame >= CHARGING.first ? 1.3 * LINE_END : poseAt(edgeKeys(), frame).x;
                // The picture is placed by its middle and stretched to fit: an edge at -680 gives
                // x -400 and a scale of 560 / 64 = 8.75.
                pose.x = (MUZZLE + end) / 2;
                pose.xScale = (MUZZLE - end) / LINE_PICTURE_WIDTH;
            }};
}

// `side` is 1 above the axis and -1 below it.
MotionPart foreleg(std::string_view mc, double side) {
    return {.mc = mc, .asset = "asset/st2boss/leg.png", .derive = [side](int frame, Pose& pose) {
                // The idle sway has opposite signs for the two legs and stops outside the normal
                // loop, where the gape alone moves them.
                const double feeling = NORMAL.contains(frame) ? 4 * side * rig::wave(NORMAL.progress(frame)) : 0;
                const double gape = gapeAt(frame);
                pose.yScale = -0.85 * side;
                // Opening the jaws draws the foot back and outward: for the upper leg a gape of 0
                // puts it at (-168, -80), a gape of 24 at (-156, -96.8).
                rig::span(pose, {-32, -36 * side}, {-168 + 0.5 * gape + feeling, -(80 + 0.7 * gape) * side}, 160);
            }};
}

MotionPart facePlate(std::string_view mc, double side) {
    return {.mc = mc, .asset = "asset/st2boss/faceplate.png", .derive = [side](int frame, Pose& pose) {
                // This pose is relative to the face, so the plate turns about its own place first
                // and mount then carries it along. With the face at -84 its x of 14 becomes -70.
                // The sign of side makes the two plates open away from each other.
                pose = {.x = 14, .y = -29 * side, .rotation = side * gapeAt(frame), .yScale = side};
                rig::mount(pose, poseAt(faceKeys(), frame));
            }};
}

// Spider::foreshadow finds this part by its name and scales it further, on top of these keys.
MotionPart abdomen() {
    return {.mc = "abdomen",
            .asset = "asset/st2boss/abdomen.png",
            .keys = {{.frame = 2, .x = 84},
                     {.frame = 20, .x = 86, .scale = 1.03},
                     {.frame = 39, .x = 84, .scale = 1},
                     {.frame = 66, .x = 87, .scale = 1.07},
                     {.frame = 80, .x = 82, .scale = 0.97},
                     {.frame = 99, .x = 84, .scale = 1},
                     {.frame = 157, .x = 90, .scale = 1.13},
                     {.frame = 164, .x = 80, .scale = 0.94},
                     {.frame = 190, .x = 84, .scale = 1}}};
}

// One of eight: the glint of an eye, or while the laser charges a spark that spirals into the muzzle.
MotionPart flare(std::string_view mc, int index, Point eye) {
    return {.mc = mc, .asset = FLARE, .blendmode = BlendMode::Add, .derive = [index, eye](int frame, Pose& pose) {
                const double beat = index / 8.0;
                if (CHARGING.contains(frame)) {
                    // Each spark runs in three times during the charge. The offsets of the eight
                    // stay distinct, since 3 and 8 share no factor: index 1 starts at 0.375, index
                    // 3 at 0.125.
                    const double drawnIn = mod(3 * (CHARGING.progress(frame) + beat), 1.0);
                    // The square makes the spark gather speed: halfway through a run it is still
                    // 67.5 of its 90 units out. It brightens from nothing as it nears.
                    pose = {.x = 90 * (1 - drawnIn * drawnIn), .xScale = 0.9, .yScale = 0.45, .alpha = drawnIn};
                    // The base angle spreads the eight evenly about the muzzle, and the 40 degrees
                    // added along the run bend the path into a spiral.
                    rig::mount(pose, {.x = MUZZLE, .rotation = 360 * beat + 40 * drawnIn});
                    return;
                }
                const double pulse = NORMAL.contains(frame) ? 0.08 * rig::wave(NORMAL.progress(frame) + beat) : 0;
                // The eyes widen with the jaws: without a pulse, a gape of 24 gives 0.24 + 0.15 =
                // 0.39.
                const double size = 0.24 + pulse + gapeAt(frame) / 160;
                pose = {.x = eye.x, .y = eye.y, .xScale = size, .yScale = size, .alpha = 0.7};
                rig::mount(pose, poseAt(faceKeys(), frame));
            }};
}

// Closes on the muzzle in both attacks and is smallest on the last frame before the shot, as its
// keys use the sections' own bounds. After the laser's charge it bursts outward and fades by frame
// 178.
MotionPart ring() {
    return {.mc = "ring",
            .asset = "asset/st2boss/ring.png",
            .blendmode = BlendMode::Add,
            .keys = {{.frame = 1, .x = MUZZLE, .alpha = 0},
                     {.frame = AIMING.first, .scale = 0.9},
                     {.frame = AIMING.last, .easing = Easing::InQuad, .scale = 0.15, .alpha = 1},
                     {.frame = 76, .alpha = 0},
                     {.frame = CHARGING.first, .scale = 2.2},
                     {.frame = CHARGING.last, .easing = Easing::InQuad, .scale = 0.2, .alpha = 1},
                     {.frame = 178, .easing = Easing::OutQuad, .xScale = 1.1, .yScale = 2.4, .alpha = 0}}};
}

} // namespace

// Spider steers by these label names and by the lengths between them. The linelaser loop takes 60
// frames, one bomb row; the deathlaser charge also takes 60, which matches the frame after which
// sweepLaser fires. Moving a label means checking those counts too.
const MotionTable& spiderbody_tl() {
    static const MotionTable table({
        .filename = "spiderbody_tl",
        .frameRate = 60,
        .totalFrames = 191,
        .labels = {{"normal", NORMAL.first},
                   {"normal_end", NORMAL.last},
                   {"linelaser", AIMING.first},
                   {"linelaser_shoot", AIMING.last + 1},
                   {"linelaser_end", 99},
                   {"deathlaser", CHARGING.first},
                   {"deathlaser_shoot", CHARGING.last + 1},
                   {"deathlaser_end", 190}},
        .parts = {laserLine(),
                  {.mc = "line_edge", .asset = FLARE, .blendmode = BlendMode::Add, .keys = edgeKeys()},
                  foreleg("upper_leg", 1),
                  foreleg("lower_leg", -1),
                  abdomen(),
                  {.mc = "thorax", .asset = "asset/st2boss/thorax.png"},
                  {.mc = "face", .asset = "asset/st2boss/face.png", .keys = faceKeys()},
                  facePlate("upper_plate", 1),
                  facePlate("lower_plate", -1),
                  flare("flare1", 0, {0, -7}),
                  flare("flare2", 1, {10, -17}),
                  flare("flare3", 2, {22, -16}),
                  flare("flare4", 3, {14, -6}),
                  flare("flare5", 4, {14, 6}),
                  flare("flare6", 5, {22, 16}),
                  flare("flare7", 6, {10, 17}),
                  flare("flare8", 7, {0, 7}),
                  ring()},
    });
    return table;
}

} // namespace ombrax
