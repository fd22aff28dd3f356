/*
 * Compiles calls in the script vocabulary into a Sequence of scroll keys and entries. Cues write
 * straight into a frame, while terrain and placed enemies start in world coordinates and are
 * turned into a frame and a screen position by summing the scroll. The first such measurement
 * closes the keys, so scrolling has to be written beforehand. For scripts with an outline, finish
 * restates speeds at the jump targets, rejects entries that could not run and adds the loop event.
 */
#include "lib/tarvel/stage/common/script.hpp"

#include "lib/util/mathutil.hpp"
#include "lib/util/stringutil.hpp"

namespace ombrax {

using namespace command;

namespace {

constexpr int FIRST_FRAME = 5; // the runner keeps frames 1 to 4 for itself
constexpr int KEY_INTERVAL = 5;
// Terrain and blocks enter this far beyond the screen-out box, so that a walker entering at its edge finds ground.
constexpr double LEAD = 40;

// Sums of speeds gather rounding errors, which must not decide on which frame something enters.
double tidy(double value) {
    return roundHalfUp(value * 1e6) / 1e6;
}

Request pictureOf(const TerrainPiece& piece, Point at) {
    return piece.layer(WallType::IMAGE_BG, at.x, at.y,
                       {.a = piece.alpha, .img = std::string(piece.img), .sx = piece.scale, .sy = piece.scale});
}

Request wallOf(Box box, Point at = {}) {
    return addWall(WallType::HIT, at.x + box.l, at.y + box.t, {.h = box.height(), .w = box.width()});
}

ScriptError misplaced(const Request& request, std::string_view fault) {
    return ScriptError(std::string(nameOf(request.type)) + " at (" + numberText(request.x.first) + ", " +
                       numberText(request.y.first) + ") of the world " + std::string(fault));
}

} // namespace

// Const although it writes: the cue holds a pointer to the script's sequence, so it must not
// outlive that script.
Cue Cue::add(Entry entry) const {
    (*sequence_)[frame_].seq.push_back(std::move(entry));
    return *this;
}

Cue Cue::enemy(EnemyType kind, Coordinate x, Coordinate y) const {
    return add(commandFor(kind)(kind, x, y));
}

Cue Cue::enemy(EnemyType kind, Coordinate x, Coordinate y, Param param) const {
    return add(commandFor(kind)(kind, x, y, std::move(param)));
}

Cue Cue::row(EnemyType kind, int count, Wave wave) const {
    wave.gap = 0;
    return slant(kind, count, wave);
}

Cue Cue::column(EnemyType kind, int count, Wave wave) const {
    // Moves y up by half the span: three members with a gap of 24 around 100 stand at 76, 100 and
    // 124.
    wave.y -= wave.gap * (count - 1) / 2;
    wave.every = 0;
    return slant(kind, count, wave);
}

Cue Cue::slant(EnemyType kind, int count, const Wave& wave) const {
    for (int i = 0; i < count; ++i) after(i * wave.every).enemy(kind, wave.x, wave.y + i * wave.gap, wave.param);
    // Returns the original cue, not the last member's, so a following `after` counts from the
    // first member's frame.
    return *this;
}

Cue Cue::vee(EnemyType kind, int count, const Wave& wave) const {
    for (int i = 0; i < count; ++i) {
        // Ranks run 0, 1, 1, 2, 2, with the upper member of each pair first. With a gap of 15 and
        // 9 frames between ranks, the first pair enters 9 frames after the leader, at 15 above and
        // below. An even count leaves the last rank with its upper member alone.
        const int rank = (i + 1) / 2;
        const int side = i % 2 == 0 ? 1 : -1;
        after(rank * wave.every).enemy(kind, wave.x, wave.y + side * rank * wave.gap, wave.param);
    }
    return *this;
}

Cue Cue::uturns(Edge from, double along, Param param) const {
    // The edge's number travels in `type`, replacing what the caller put there. `along` is a
    // height for the right and left edges and an x for the top and bottom.
    param.type = static_cast<int>(from);
    const double x = from == Edge::Right ? R : from == Edge::Left ? L : along;
    const double y = from == Edge::Top ? T : from == Edge::Bottom ? B : along;
    return enemy(EnemyType::ZAKO_UTURN_1_DUPLICATER, x, y, std::move(param));
}

Cue Cue::snake(const std::vector<Point>& path, Param param) const {
    // The first point is where the formation enters, so the flight targets start at the second. An
    // empty path throws at the lookup below.
    for (std::size_t i = 1; i < path.size(); ++i) {
        param.tx.push_back(path[i].x);
        param.ty.push_back(path[i].y);
    }
    return enemy(EnemyType::ZAKO_STRAIGHT_3_DUPLICATER, path.at(0).x, path.at(0).y, std::move(param));
}

Cue Cue::carrier(GunbitColor color, double y) const {
    return enemy(EnemyType::CARRIER_1, R, y, {.type = static_cast<int>(color)});
}

Cue Cue::carrier(double y) const {
    return enemy(EnemyType::CARRIER_1, R, y);
}

void Script::scrollX(const std::vector<Key>& keys) {
    for (const Key key : keys) setKey(&Sequence::Frame::scx, key);
}

void Script::scrollY(const std::vector<Key>& keys) {
    for (const Key key : keys) setKey(&Sequence::Frame::scy, key);
}

void Script::rampX(Key from, Key to) {
    // From speed 1 at frame 100 to 3 at 120, this sets 1, 1.5, 2 and 2.5 at frames 100 to 115. The
    // end key is written separately, so it is exact even when the span is no multiple of five.
    for (int frame = from.frame; frame < to.frame; frame += KEY_INTERVAL) {
        setKey(&Sequence::Frame::scx,
               {frame, from.speed + (to.speed - from.speed) * (frame - from.frame) / (to.frame - from.frame)});
    }
    setKey(&Sequence::Frame::scx, to);
}

void Script::waverX(int from, int until, const std::vector<double>& speeds) {
    std::optional<double> held;
    std::size_t turn = 0;
    for (int frame = from; frame < until; frame += KEY_INTERVAL) {
        const double speed = speeds.at(turn++ % speeds.size());
        // A key holds until the next one, so equal neighbours need no second key. The last speed
        // also goes on past `until`.
        if (held != speed) scrollX({{frame, speed}});
        held = speed;
    }
}

void Script::panY(int from, int until, double distance) {
    const auto covered = [&](int frame) {
        const double share = static_cast<double>(frame - from) / (until - from);
        // A smooth curve from 0 to the full distance, flat at both ends.
        return distance * share * share * (3 - 2 * share);
    };
    for (int frame = from; frame < until; frame += KEY_INTERVAL) {
        const int next = std::min(frame + KEY_INTERVAL, until);
        // Each key gets the average speed over its interval, so the steps add up to the distance.
        // For 64 units over 20 frames the curve reaches 10, 32, 54 and 64, which gives speeds of
        // 2, 4.4, 4.4 and 2. A shorter last interval is divided by its own length.
        scrollY({{frame, (covered(next) - covered(frame)) / (next - frame)}});
    }
    scrollY({{until, 0}});
}

Point Script::worldAt(int frame, Point screen) {
    // A thing's screen position is its world position plus the scroll so far, so the way back
    // subtracts it: after a scroll of -300, screen x 100 shows world x 400.
    return screen - scrolledBy(frame);
}

int Script::frameAt(double x, double screenX) {
    for (int frame = FIRST_FRAME; frame <= outline_.value().loopEnd; ++frame) {
        if (tidy(x + scrolledBy(frame).x) <= screenX) return frame;
    }
    throw ScriptError("The scroll never brings x " + numberText(x) + " of the world to " + numberText(screenX));
}

double Script::terrain(Point topLeft, const TerrainPiece& piece, int count) {
    for (int i = 0; i < count; ++i, topLeft.x += piece.w) {
        lay(pictureOf(piece, topLeft), topLeft.x, topLeft.x + piece.w);
        // Each wall is timed by its own left edge and so may enter on a later frame than its
        // picture.
        for (const Box& box : piece.walls) lay(wallOf(box, topLeft), topLeft.x + box.l, topLeft.x + box.r);
    }
    return topLeft.x;
}

double Script::terrain(Point topLeft, const std::vector<TerrainPiece>& pieces) {
    for (const TerrainPiece& piece : pieces) topLeft.x = terrain(topLeft, piece);
    return topLeft.x;
}

void Script::endlessTerrain(Point topLeft, const std::vector<TerrainPiece>& pieces) {
    // World positions between these two bounds reach the entry line during one pass of the loop,
    // so their distance is what a pass scrolls.
    const double loopBegins = worldAt(outline_.value().loopStart - 1, {R + LEAD, 0}).x;
    const double loopEnds = worldAt(outline_->loopEnd, {R + LEAD, 0}).x;
    double width = 0;
    for (const TerrainPiece& piece : pieces) width += piece.w;
    const double repeats = tidy((loopEnds - loopBegins) / width);
    // After the jump back, the pieces must line up with those already on screen. A pass of 960
    // over pieces 240 wide in all gives 4 repeats, while 1000 gives 4.17 and throws. The terrain
    // must also begin early enough to leave no gap before the loop.
    if (repeats < 1 || repeats != roundHalfUp(repeats) || topLeft.x > loopBegins) {
        throw misplaced(pictureOf(pieces.at(0), topLeft), "must begin by x " + numberText(loopBegins) + " and divide " +
                                                              numberText(tidy(loopEnds - loopBegins)) + " evenly");
    }

    const auto layLooped = [&](const Request& request, double right) {
        const double left = request.x.first;
        // What starts exactly on the first bound enters once, before the loop, and what starts
        // exactly on the second belongs to the pass. So the piece at the seam is not laid twice.
        if (tidy(left - loopBegins) <= 0) {
            lay(request, left, right);
        } else if (tidy(left - loopEnds) <= 0) {
            // The end frame is kept for the loop event, so a piece due there enters one frame
            // sooner, at the position that fits that frame.
            const int frame = std::min(terrainFrame(left), outline_->loopEnd - 1);
            at(frame).add(madeAt(frame, request));
        }
    };
    for (std::size_t i = 0; tidy(topLeft.x - loopEnds) <= 0; ++i) {
        const TerrainPiece& piece = pieces[i % pieces.size()];
        layLooped(pictureOf(piece, topLeft), topLeft.x + piece.w);
        for (const Box& box : piece.walls) layLooped(wallOf(box, topLeft), topLeft.x + box.r);
        topLeft.x += piece.w;
    }
}

void Script::place(EnemyType kind, Point centre, Param param) {
    const Request request = commandFor(kind)(kind, centre.x, centre.y, std::move(param));
    // Group kinds, such as moving walls, enter like terrain, ahead of the visible edge.
    if (request.name == addEnemyGroup.name) return enterOnce(terrainFrame(centre.x), request);

    // The sweep comes before the first render, so an enemy must be inside the box as it is made.
    for (int frame = FIRST_FRAME; frame < outline_.value().loopEnd; ++frame) {
        // Uses the scroll before this frame, which is where the object stands when made. Both axes
        // are tested, so a vertical pan can bring it in from above or below.
        const Point made = centre + scrolledBy(frame - 1);
        if (Box{L, T, R, B}.contains(made)) return enterOnce(frame, request);
    }
    throw misplaced(request, "never comes into view");
}

Sequence Script::finish() {
    // Without an outline there are no jumps to prepare for, and the entries go out unchecked.
    if (!outline_) return std::move(sequence_);

    // A jump keeps the speeds that it leaves with, so its target restates them. A loop without keys stays without:
    // its scroll may be a fight driver's.
    for (const Axis axis : {&Sequence::Frame::scx, &Sequence::Frame::scy}) {
        restateSpeed(axis, outline_->shortStage);
        for (int frame = outline_->loopStart; frame <= outline_->loopEnd; ++frame) {
            // One key anywhere in the loop is enough: the next pass would otherwise begin with the
            // speed that the last one ended on.
            if (sequence_[frame].*axis) restateSpeed(axis, outline_->loopStart);
        }
    }
    for (int frame = 0; frame < std::ssize(sequence_.frames); ++frame) {
        const auto& entries = sequence_[frame].seq;
        if (!entries.empty() && (frame < FIRST_FRAME || frame >= outline_->loopEnd)) {
            throw ScriptError(frame, 0, entries.front(), "would never run");
        }
    }
    // Added after the check, which would reject an entry on this frame. The sequence is then moved
    // out, so the script is spent.
    at(outline_->loopEnd).add(outline_->loopEvent);
    return std::move(sequence_);
}

void Script::setKey(Axis axis, Key key) {
    // Positions already worked out would no longer match the scroll. Before that, a second key on
    // a frame replaces the first.
    if (!scrolled_.empty()) {
        throw ScriptError("Frame " + std::to_string(key.frame) + ": a scroll key after the world was measured");
    }
    sequence_[key.frame].*axis = key.speed;
}

void Script::restateSpeed(Axis axis, int frame) {
    std::optional<double>& key = sequence_[frame].*axis;
    // Copies the nearest earlier speed: a key of -2 at frame 2400 is repeated at 3000 if nothing
    // lies between. A key already there stays, and without an earlier one the frame remains unset.
    for (int earlier = frame - 1; earlier > 0 && !key; --earlier) key = sequence_[earlier].*axis;
}

Point Script::scrolledBy(int frame) {
    if (scrolled_.empty()) {
        Point speed;
        Point sum;
        scrolled_.push_back(sum);
        for (int played = 1; played <= outline_.value().loopEnd; ++played) {
            // Speeds carry over between keys: -2 at frame 1 and -3 at frame 3 give totals of 0,
            // -2, -4 and -7 for frames 0 to 3. The running sum stays unrounded, so rounding does
            // not build up.
            speed = {sequence_[played].scx.value_or(speed.x), sequence_[played].scy.value_or(speed.y)};
            sum = sum + speed;
            scrolled_.push_back({tidy(sum.x), tidy(sum.y)});
        }
    }
    // A frame below 0 or past the loop's end throws.
    return scrolled_.at(static_cast<std::size_t>(frame));
}

// Only x decides: nothing sweeps terrain away above or below the screen.
int Script::terrainFrame(double left) {
    return frameAt(left, R + LEAD);
}

// An object moves with the scroll of the very frame that makes it.
Request Script::madeAt(int frame, Request request) {
    // The request is a copy, so the caller's stays in world coordinates and can be used again for
    // the short stage.
    request.x.first += scrolledBy(frame - 1).x;
    request.y.first += scrolledBy(frame - 1).y;
    return request;
}

void Script::enterOnce(int frame, const Request& request) {
    if (frame >= outline_->loopStart) throw misplaced(request, "would enter on every pass of the boss loop");
    at(frame).add(madeAt(frame, request));
}

void Script::lay(const Request& request, double left, double right) {
    const int frame = terrainFrame(left);
    enterOnce(frame, request);
    // A start at the short stage skips the frames before it, so terrain from those frames that
    // still reaches past the left bound is listed again where it stands at the jump. With that
    // bound at -20, a right edge at -10 is kept and one at -30 is dropped.
    if (const int jump = outline_->shortStage; frame < jump && right + scrolledBy(jump).x > L) {
        sequence_.shortStageTerrain.push_back(madeAt(jump, request));
    }
}

} // namespace ombrax
