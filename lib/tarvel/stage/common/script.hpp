// The vocabulary that stages are written in. It expands to plain scroll keys and entries.
//
//     void canyon(Script& s) {
//         const double x = s.worldAt(4200, {W, 0}).x;   // what reaches the right edge at frame 4200
//         s.terrain({x, 200}, {SLOPE, FLOOR, FLOOR});
//         s.place(CANON_NORMAL_1, {x + 180, 196});
//         s.at(4700).row(ZAKO_SIN_1, 5, {.y = 80, .every = 14}).after(90).carrier(GunbitColor::RED, 120);
//     }
//
// A cue (`at`) works in frames and screen positions. `terrain`, `wall` and `place` work in world coordinates, which are
// the screen's at the start of the stage and travel with the scroll; the frame and position at which each thing must
// enter are worked out from the scroll keys. So write all the keys first. Whatever cannot work throws a ScriptError.
#pragma once

#include "lib/tarvel/stage/common/sequence.hpp"

namespace ombrax {

using platform::Box;
using platform::Point;

// A picture and the walls inside it, in units from its top-left corner.
struct TerrainPiece {
    std::string_view img;
    double w = 0; // the step to the next piece; paint a unit more, so that no hairline shows between them
    std::vector<Box> walls;
    // From the back: addBg1, addBg2, addBg4, addBg5, then shots and enemies, then addBg3.
    Command<WallType> layer = command::addBg3;
    double scale = 0.5;
    double alpha = 1;
};

struct Wave {
    Coordinate x = command::R;
    double y = command::H / 2;
    double gap = 24; // between neighbours, downward
    int every = 14;  // frames between neighbours
    Param param;     // each member gets a copy
};

enum class Edge : std::uint8_t { Right = 1, Left, Top, Bottom };

// Adds entries to one frame, in the order of the calls.
class Cue {
public:
    Cue(Sequence& sequence, int frame) : sequence_(&sequence), frame_(frame) {}

    [[nodiscard]] Cue after(int frames) const { return {*sequence_, frame_ + frames}; }

    Cue add(Entry entry) const;
    // Any enemy, boss, block or duplicater, by the command that suits it.
    Cue enemy(EnemyType kind, Coordinate x, Coordinate y) const;
    Cue enemy(EnemyType kind, Coordinate x, Coordinate y, Param param) const;

    // One behind another.
    Cue row(EnemyType kind, int count, Wave wave = {}) const;
    // Abreast, centred on y.
    Cue column(EnemyType kind, int count, Wave wave = {}) const;
    // One after another, from y on by the gap, which may be negative.
    Cue slant(EnemyType kind, int count, const Wave& wave = {}) const;
    // A leader at y, then pairs that spread behind it.
    Cue vee(EnemyType kind, int count, const Wave& wave = {}) const;

    // A formation that enters at a place along an edge and turns back toward the ship. Takes `num` and `speed`.
    Cue uturns(Edge from, double along, Param param = {}) const;
    // A formation that enters at the first point and flies through the others. Takes `num`, `speed`, `isScrolled`,
    // and `isAlert`, which shows a warning for 120 frames first.
    Cue snake(const std::vector<Point>& path, Param param = {}) const;

    Cue carrier(GunbitColor color, double y) const;
    // Its item draws its own colour.
    Cue carrier(double y) const;

private:
    Sequence* sequence_;
    int frame_;
};

// The fixed frames of a script that ends in a boss loop.
struct Outline {
    int shortStage = 0;
    int loopStart = 0;
    int loopEnd = 0; // holds the loop event, and nothing else
    StageEvent loopEvent = StageEvent::bossBgLoop;
};

class Script {
public:
    struct Key {
        int frame;
        double speed;
    };

    Script() = default;
    explicit Script(const Outline& outline) : outline_(outline) {}

    void scrollX(const std::vector<Key>& keys);
    void scrollY(const std::vector<Key>& keys);
    // A key every five frames from one speed to the other.
    void rampX(Key from, Key to);
    // Holds each of the speeds for five frames, round and round, up to but not including the frame `until`.
    void waverX(int from, int until, const std::vector<double>& speeds);
    // Carries the world down the screen by exactly `distance` (up, if negative), easing in and out; still at `until`.
    void panY(int from, int until, double distance);

    [[nodiscard]] Cue at(int frame) { return {sequence_, frame}; }

    // The place in the world that is seen at a point of the screen once the frame has been played.
    [[nodiscard]] Point worldAt(int frame, Point screen = {});
    // The first frame after which the world's `x` is seen at or to the left of `screenX`.
    [[nodiscard]] int frameAt(double x, double screenX = command::W);

    // Each returns the x at which the next piece would join. Of two pieces in one layer, the one further right is on
    // top.
    double terrain(Point topLeft, const TerrainPiece& piece, int count = 1);
    double terrain(Point topLeft, const std::vector<TerrainPiece>& pieces);
    // Repeats the pieces for as long as the boss loop runs. One pass must scroll by a multiple of their width.
    void endlessTerrain(Point topLeft, const std::vector<TerrainPiece>& pieces);
    // A cannon, hatch, walker, rock or block, by its centre. It enters from whichever side the scroll brings it.
    void place(EnemyType kind, Point centre, Param param = {});

    [[nodiscard]] Sequence finish();

private:
    using Axis = std::optional<double> Sequence::Frame::*;

    void setKey(Axis axis, Key key);
    void restateSpeed(Axis axis, int frame);
    [[nodiscard]] Point scrolledBy(int frame);
    [[nodiscard]] int terrainFrame(double left);
    [[nodiscard]] Request madeAt(int frame, Request request);
    void enterOnce(int frame, const Request& request);
    void lay(const Request& request, double left, double right);

    std::optional<Outline> outline_;
    Sequence sequence_;
    std::vector<Point> scrolled_; // by the end of each frame; worked out at its first use, which closes the keys
};

// All that a sequence module needs in scope, for `using namespace`.
namespace vocabulary {
using namespace command;
using enum EnemyType;
using enum StageEvent;
} // namespace vocabulary

} // namespace ombrax
