/*
 * Vets a stage script before it is played and words the errors for what it finds. Sequence::check
 * walks the frames and their entries in order, asks the caller's isKnown about stage events and
 * faultOf about requests, and throws at the first entry with a fault. faultOf returns the tail of
 * a sentence, which ScriptError sets behind the frame, the entry number and the entry's
 * description. An empty tail means that nothing was found.
 */
#include "lib/tarvel/stage/common/sequence.hpp"

namespace ombrax {

using namespace command;

namespace {

std::string_view describe(const Entry& entry) {
    const auto* request = std::get_if<Request>(&entry);
    return request ? nameOf(request->type) : "a stage event";
}

// Tests both ends, since a random coordinate may fall anywhere between them; one without a last is
// tested by its first alone. A NaN fails the comparisons and so counts as outside.
bool liesWithin(const Coordinate& value, double low, double high) {
    const double last = value.last.value_or(value.first);
    return value.first >= low && value.first <= high && last >= low && last <= high;
}

// Filed by a command of its own sort and by no other.
bool isExclusive(ObjectAddEvent::Name name) {
    return name == addEnemyGroup.name || name == addDuplicater.name;
}

std::string_view faultOf(const Request& request) {
    constexpr double FAR = 1e6;
    if (!liesWithin(request.x, -FAR, FAR) || !liesWithin(request.y, -FAR, FAR)) return "has no proper position";

    if (const auto* kind = std::get_if<EnemyType>(&request.type)) {
        const auto usual = commandFor(*kind).name;
        // The binding works both ways: a group kind filed by a plain command is refused, and so is
        // a plain kind filed by addEnemyGroup. Other kinds may come by a command that is not their
        // usual one.
        const bool isBound = isExclusive(usual) || isExclusive(request.name) || *kind == EnemyType::ZAKO_JUMPER_1;
        if (isBound && request.name != usual) return "needs another command";
        // Groups and duplicaters are exempt from the field bounds and have only the wide limit
        // above to meet.
        if (!isExclusive(usual) && !(liesWithin(request.x, L, R) && liesWithin(request.y, T, B))) {
            return "would be swept away before it is seen";
        }
    } else if (request.type == ObjectType(WallType::IMAGE_BG)) {
        if (request.name == addWall.name) return "needs another command";
        if (!request.param || !request.param->img) return "has no picture";
    }
    return {};
}

} // namespace

// The index counts from 0 and the message from 1, so index 2 in frame 12 reads "Frame 12, entry 3:
// ...".
ScriptError::ScriptError(int frame, std::size_t index, const Entry& entry, std::string_view fault)
    : invalid_argument("Frame " + std::to_string(frame) + ", entry " + std::to_string(index + 1) + ": " +
                       std::string(describe(entry)) + " " + std::string(fault)) {}

Sequence::Frame& Sequence::operator[](int frame) {
    if (frame < 0) throw ScriptError("Frame " + std::to_string(frame) + " lies before the stage");
    const auto index = static_cast<std::size_t>(frame);
    // Growth may move the frames in memory, so a reference from an earlier call must not be kept
    // across a call for a later frame.
    if (index >= frames.size()) frames.resize(index + 1);
    return frames[index];
}

void Sequence::check(const std::function<bool(StageEvent)>& isKnown) const {
    int frame = 0;
    for (const Frame& contents : frames) {
        for (std::size_t i = 0; i < contents.seq.size(); ++i) {
            const Entry& entry = contents.seq[i];
            std::string_view fault;
            if (const auto* event = std::get_if<StageEvent>(&entry)) {
                if (isJump(*event) && i + 1 < contents.seq.size()) fault = "jumps, and so must stand last";
                // Tested second, so for an unknown event this text replaces the one about jumps.
                if (!isKnown(*event)) fault = "that this stage lacks";
            } else {
                fault = faultOf(std::get<Request>(entry));
            }
            if (!fault.empty()) throw ScriptError(frame, i, entry, fault);
        }
        ++frame;
    }
}

} // namespace ombrax
