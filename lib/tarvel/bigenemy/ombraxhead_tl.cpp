/*
 * Turns a frame number into the poses of the head's parts and hands them out as one table, built
 * at the first call. Each part's keys give its motion relative to the skull, and its derive step
 * then mounts the result on the skull's pose for the same frame, so a nod or a shake carries the
 * whole head along. The jaw first turns round its hinge and then takes the same step. The key
 * lists share their beats, so a beat that moves in one has to move in the others.
 */
#include "lib/tarvel/bigenemy/ombraxhead_tl.hpp"

#include "lib/flash/rig.hpp"

namespace ombrax {
namespace {

constexpr std::string_view EYE = "asset/st3boss2/head3.png";
constexpr std::string_view SUN = "asset/st3boss2/head4.png";
// Measured on the skull, as the hinge is. The eye and its flare both start from this socket, so
// the glow stays on the eye if it is moved.
constexpr rig::Point EYE_SOCKET{-52, -27};
constexpr rig::Point HINGE{-4, 16};
// From the hinge to the jaw's picture. At a gape of 0 the picture lies at (-4 - 30, 16 + 26) =
// (-34, 42) on the skull, and a gape swings it round the hinge from there.
constexpr rig::Point JAW_FROM_HINGE{-30, 26};
constexpr rig::Section ROAR{72, 146};

Pose skullAt(int frame) {
    static const rig::Keys keys{{.frame = 2},
                                {.frame = 31, .y = -3, .rotation = 3},
                                {.frame = 62, .y = 0, .rotation = 0},
                                {.frame = 66, .x = 12, .y = 4, .rotation = -9},
                                {.frame = 72, .easing = Easing::OutQuad, .x = -8, .y = -6, .rotation = 24},
                                {.frame = 118, .x = 0, .rotation = 30},
                                {.frame = 146, .rotation = 18},
                                {.frame = 161, .y = 0, .rotation = 0},
                                {.frame = 162},
                                {.frame = 167, .easing = Easing::OutQuad, .x = -6, .rotation = 17},
                                {.frame = 172, .x = 14},
                                {.frame = 192, .x = 8, .rotation = 14},
                                {.frame = 203, .x = 0, .rotation = 0}};
    Pose pose = poseAt(keys, frame);
    // Added on top of the keys, so that the shudder reaches all that is mounted on the skull. The
    // divisor must stay a double: in whole numbers, frames 72, 73 and 74 would all give 24 and the
    // head would move in steps.
    if (ROAR.contains(frame)) pose.rotation += 1.5 * rig::wave(frame / 3.0);
    return pose;
}

void onSkull(int frame, Pose& pose) {
    rig::mount(pose, skullAt(frame));
}

// The jaw's keys give its gape.
void onHinge(int frame, Pose& pose) {
    // Taken before the next line overwrites the pose. The keyed rotation turns the hinge and not
    // the picture in its place.
    const Pose hinge{.x = HINGE.x, .y = HINGE.y, .rotation = pose.rotation};
    // A fresh pose without rotation, or the gape would count twice once the hinge is mounted.
    pose = {.x = JAW_FROM_HINGE.x, .y = JAW_FROM_HINGE.y};
    rig::mount(pose, hinge);
    onSkull(frame, pose);
}

// The gape tightens to 0 at 66 before it snaps to -52 at 72, the frame in which the skull begins
// to shudder.
MotionPart jaw() {
    return {.mc = "instance2",
            .asset = "asset/st3boss2/head2.png",
            .keys = {{.frame = 2, .rotation = -5},
                     {.frame = 31, .rotation = -16},
                     {.frame = 62, .rotation = -5},
                     {.frame = 66, .rotation = 0},
                     {.frame = 72, .easing = Easing::OutQuad, .rotation = -52},
                     {.frame = 118, .rotation = -58},
                     {.frame = 146, .rotation = -44},
                     {.frame = 161, .rotation = -5},
                     {.frame = 162},
                     {.frame = 167, .easing = Easing::OutQuad, .rotation = -46},
                     {.frame = 192, .rotation = -42},
                     {.frame = 203, .rotation = -5}},
            .derive = onHinge};
}

// The light of the swallowed sun, which rises into the mouth for a roar or a beam.
MotionPart sunFlare() {
    // It rests on the `core` part, which shows the same picture, and leaves it for the mouth. Its
    // places are relative to the skull, so it follows the nod without keys for it.
    return {.mc = "instance9",
            .asset = SUN,
            .blendmode = BlendMode::Add,
            .keys = {{.frame = 2, .alpha = 0.15},
                     {.frame = 31, .scale = 1.25, .alpha = 0.6},
                     {.frame = 62, .scale = 1, .alpha = 0.15},
                     {.frame = 66},
                     {.frame = 74, .x = -52, .y = 38, .scale = 0.9, .alpha = 0.9},
                     {.frame = 118, .scale = 1.3},
                     {.frame = 146, .scale = 0.8},
                     {.frame = 161, .x = 0, .y = 0, .scale = 1, .alpha = 0.15},
                     {.frame = 162},
                     {.frame = 167, .easing = Easing::OutQuad, .x = -62, .y = 46, .scale = 1.7, .alpha = 1},
                     {.frame = 190, .scale = 1.1},
                     {.frame = 203, .x = 0, .y = 0, .scale = 1, .alpha = 0.15}},
            .derive = onSkull};
}

// It peaks at 68 and 165, shortly before the jaw is thrown open at 72 and 167, so the eye gives
// the first sign.
MotionPart eyeFlare() {
    return {.mc = "instance11",
            .asset = EYE,
            .blendmode = BlendMode::Add,
            .keys = {{.frame = 2, .x = EYE_SOCKET.x, .y = EYE_SOCKET.y, .alpha = 0.1},
                     {.frame = 31, .alpha = 0.5},
                     {.frame = 62, .alpha = 0.1},
                     {.frame = 68, .xScale = 2.6, .yScale = 1.2, .alpha = 1},
                     {.frame = 80, .scale = 1.2, .alpha = 0.7},
                     {.frame = 161, .scale = 1, .alpha = 0.1},
                     {.frame = 165, .xScale = 2.6, .yScale = 1.2, .alpha = 1},
                     {.frame = 180, .scale = 1},
                     {.frame = 203, .alpha = 0.1}},
            .derive = onSkull};
}

} // namespace

// At frames 2 and 62 the parts have the same poses, so breathing can loop between `normal` and
// `normal_end` without a jump.
const MotionTable& ombraxhead_tl() {
    static const MotionTable table({
        .filename = "ombraxhead_tl",
        .frameRate = 30,
        .totalFrames = 204,
        .labels = {{"normal", 2},
                   {"close", 2},
                   {"open", 31},
                   {"normal_end", 62},
                   {"bark", 63},
                   {"bark_half", 118},
                   {"bark_end", 161},
                   {"boost", 162},
                   {"boost_end", 203}},
        .parts =
            {jaw(),
             {.mc = "instance4", .asset = "asset/st3boss2/head1.png", .derive = onSkull},
             {.mc = "core", .asset = SUN, .derive = onSkull},
             {.mc = "instance7", .asset = EYE, .keys = {{.x = EYE_SOCKET.x, .y = EYE_SOCKET.y}}, .derive = onSkull},
             sunFlare(),
             eyeFlare()},
    });
    return table;
}

} // namespace ombrax
