// The jumper's hop and somersault. Both begin at a landing, so they open with the squash and the kick.
#include "lib/flash/rig.hpp"
#include "lib/tarvel/enemy/motiontables.hpp"

namespace ombrax {
namespace {

// Builds the motion table from key poses and a small chain of joints. The body is the root; the
// forelegs and the thigh hang from it, and the shin hangs from the thigh. A derive function looks
// up the parent's pose at the same frame and mounts the limb on it, so a change to the body's keys
// carries the legs along.
constexpr double THIGH_LENGTH = 17;

// The turn from frame 62 to 70 keeps the mortar in line with the fan of shots.
const std::vector<KeyPose>& bodyKeys() {
    // With two game steps to a clip frame, the fan's start 60 steps after take-off falls on clip
    // frame 32 + 30 = 62. From there to 68 the body turns 270 degrees, 45 a frame, which is 22.5 a
    // step like the shots. Ending at -360 looks the same as 0, so the next hop starts without a
    // visible spin back.
    static const std::vector<KeyPose> keys{
        {.frame = 2},
        {.frame = 3, .y = 6, .rotation = -7, .xScale = 1.12, .yScale = 0.84},
        {.frame = 7, .easing = Easing::OutQuad, .y = -2, .rotation = 14, .xScale = 0.93, .yScale = 1.09},
        {.frame = 18, .y = 0, .rotation = 0, .scale = 1},
        {.frame = 31, .rotation = -9},
        {.frame = 32, .y = 8, .xScale = 1.18, .yScale = 0.78},
        {.frame = 37, .easing = Easing::OutQuad, .y = -3, .rotation = 20, .xScale = 0.9, .yScale = 1.13},
        {.frame = 56, .y = 0, .rotation = 50, .scale = 1},
        {.frame = 62, .easing = Easing::InQuad, .rotation = -67},
        {.frame = 68, .easing = Easing::Linear, .rotation = -337},
        {.frame = 71, .easing = Easing::OutQuad, .rotation = -385},
        {.frame = 74, .rotation = -360},
    };
    return keys;
}

// A limb's angles, in degrees from its parent's.
struct Stances {
    double standing;
    double crouched;
    double kicking;
    double tucked;
};

// Hop and somersault share the four stances and differ in timing. The keys without an angle hold
// the one before: the kick lasts from 6 to 10 and from 35 to 43.
std::vector<KeyPose> limbKeys(const Stances& angle) {
    return {{.frame = 2, .rotation = angle.standing},
            {.frame = 3, .rotation = angle.crouched},
            {.frame = 6, .easing = Easing::OutExpo, .rotation = angle.kicking},
            {.frame = 10},
            {.frame = 20, .rotation = angle.tucked},
            {.frame = 31, .rotation = angle.standing},
            {.frame = 32, .rotation = angle.crouched},
            {.frame = 35, .easing = Easing::OutExpo, .rotation = angle.kicking},
            {.frame = 43},
            {.frame = 54, .rotation = angle.tucked},
            {.frame = 68},
            {.frame = 74, .rotation = angle.standing}};
}

constexpr Stances FORELEGS{.standing = 0, .crouched = 45, .kicking = -40, .tucked = -65};
constexpr Stances THIGH{.standing = -20, .crouched = -45, .kicking = 32, .tucked = -8};
// Measured from the thigh, so 25 is an almost straight leg and 160 one folded back on itself.
constexpr Stances SHIN{.standing = 122, .crouched = 158, .kicking = 25, .tucked = 160};

void hinge(Pose& limb, const Pose& parent, double x, double y) {
    limb.x = x;
    limb.y = y;
    rig::mount(limb, parent);
}

void atShoulder(int frame, Pose& pose) {
    hinge(pose, poseAt(bodyKeys(), frame), -4, 6);
}

void atHip(int frame, Pose& pose) {
    hinge(pose, poseAt(bodyKeys(), frame), 4, 6);
}

// The thigh has to be mounted on the hip before the shin is hinged to it; otherwise the shin would
// miss the body's place and turn. The knee lies THIGH_LENGTH along the thigh's own axis.
void atKnee(int frame, Pose& pose) {
    Pose parent = poseAt(limbKeys(THIGH), frame);
    atHip(frame, parent);
    hinge(pose, parent, THIGH_LENGTH, 0);
}

} // namespace

const MotionTable& zako_jumper1_tl() {
    // The hop ends at 31 and the somersault starts at 32, so the two stretches share no frame.
    static const MotionTable table({
        .filename = "zako_jumper1_tl",
        .frameRate = 30,
        .totalFrames = 75,
        .labels = {{"normal", 2}, {"jump", 3}, {"jump_end", 31}, {"rolljump", 32}, {"rolljump_end", 74}},
        .parts =
            {
                {.mc = "forelegs",
                 .asset = "asset/cmenemy/ZAKO_JUMPER_1/parts1.png",
                 .keys = limbKeys(FORELEGS),
                 .derive = atShoulder},
                {.mc = "body", .asset = "asset/cmenemy/ZAKO_JUMPER_1/parts2.png", .keys = bodyKeys()},
                {.mc = "thigh",
                 .asset = "asset/cmenemy/ZAKO_JUMPER_1/parts3.png",
                 .keys = limbKeys(THIGH),
                 .derive = atHip},
                {.mc = "shin",
                 .asset = "asset/cmenemy/ZAKO_JUMPER_1/parts4.png",
                 .keys = limbKeys(SHIN),
                 .derive = atKnee},
            },
    });
    return table;
}

} // namespace ombrax
