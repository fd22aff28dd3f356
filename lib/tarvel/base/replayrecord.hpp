// A recorded game and its text form: compact JSON in which runs of "N" are written "5N", "10N" and "100N".
#pragma once

#include "lib/tarvel/type/difficulty.hpp"
#include "platform/geometry.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrax {

// A state's change in one frame, read and written as std::optional<bool> is: on, off, or none. It takes one byte, as a
// day of frames may be held at once.
class Turn {
public:
    constexpr Turn() = default;
    constexpr Turn(bool isOn) : state_(isOn ? State::On : State::Off) {}

    [[nodiscard]] constexpr bool has_value() const { return state_ != State::None; }
    constexpr explicit operator bool() const { return has_value(); }
    [[nodiscard]] constexpr bool operator*() const { return state_ == State::On; }
    friend constexpr bool operator==(Turn, Turn) = default;

private:
    enum class State : std::uint8_t { None, Off, On };
    State state_ = State::None;
};

// What the player did in one frame.
struct FrameInput {
    std::int16_t posx = 0; // the ship's new target; 0, which no target can be, when it did not move
    std::int16_t posy = 0;
    Turn button1; // the boost button's new state
    // Firing, from this frame on. Every stage starts firing, so a stage that starts without says so in its first frame.
    Turn shoot;

    [[nodiscard]] bool hasTarget() const { return posx != 0; }
    [[nodiscard]] platform::Point target() const { return {static_cast<double>(posx), static_cast<double>(posy)}; }
    void setTarget(platform::Point p) { posx = static_cast<std::int16_t>(p.x), posy = static_cast<std::int16_t>(p.y); }
    friend bool operator==(const FrameInput&, const FrameInput&) = default;
};
// A day of frames is held in 30 MiB.
static_assert(sizeof(FrameInput) == 6);

struct ReplayRecord {
    struct Header {
        std::string revision;
        double seed = 0;
        Difficulty difficulty = Difficulty::NORMAL;
        std::optional<int> remain;
        double score = 0;
        std::string userName;

        friend bool operator==(const Header&, const Header&) = default;
    };

    struct Stage {
        std::vector<FrameInput> inputs; // from frame 1
        std::vector<int> randomcheck;

        friend bool operator==(const Stage&, const Stage&) = default;
    };

    Header header;
    std::map<int, Stage> stages; // by stage id

    friend bool operator==(const ReplayRecord&, const ReplayRecord&) = default;
};

// No replay is longer than a day of play.
inline constexpr std::size_t FRAMES_IN_A_DAY = std::size_t{24} * 60 * 60 * 60;
// Room for the header and the keys; no text in a replay is longer.
inline constexpr std::size_t MAX_HEADER_BYTES = std::size_t{64} << 10;
// The longest text that a day can record: in every frame a move to the farthest corner ("390," and "230,") and a turn
// of the boost button and of firing (on and off, "true," and "false,"), and a random check in every 300 frames
// ("10000,").
inline constexpr std::size_t MAX_REPLAY_TEXT_BYTES =
    FRAMES_IN_A_DAY * (4 + 4) + 2 * (FRAMES_IN_A_DAY / 2 * (5 + 6)) + FRAMES_IN_A_DAY / 300 * 6 + MAX_HEADER_BYTES;

// Every key that the game's writer writes, in the header and in a stage; the reader counts on the order of a stage's.
inline constexpr std::string_view HEADER_KEYS[] = {"revision", "seed", "difficulty", "remain", "score", "userName"};
inline constexpr std::string_view STAGE_KEYS[] = {"posx", "posy", "button1", "shoot", "randomcheck"};

[[nodiscard]] std::string writeReplayText(const ReplayRecord& record);
// Empty for a text that no game could have written. Unknown keys are ignored, unless the reading is strict: then a key
// that the writer never writes, or a header value of another type than it writes, makes it no replay.
[[nodiscard]] std::optional<ReplayRecord> readReplayText(std::string_view text, bool isStrict = false);

} // namespace ombrax
