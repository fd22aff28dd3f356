// The achievements and the leaderboard of the game network.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ombrax {

class Env;

enum class GameficationType : std::uint8_t {
    ACV_DEPARTURE,
    ACV_EMPTY,
    ACV_NODAMAGE,
    ACV_UPLOAD,
    ACV_DOWNLOAD,
    ACV_RATE10,
    ACV_RATE20,
    ACV_RATE30,
    ACV_RATE40,
    ACV_RATE50,
    ACV_RATE60,
    ACV_E_CLEAR,
    ACV_N_CLEAR,
    ACV_H_CLEAR,
    ACV_I_CLEAR,
    ACV_VH_CLEAR,
    LEADERS_BOARD,
};

struct GameficationRecord {
    GameficationType type;
    std::string_view name;
    int code = 0;
    std::string ios;
    std::string android;
    std::string id; // the one of the two that this device uses
    std::string_view title;
    std::string_view caption;
    int percentComplete = 100;
    bool showsCompletionBanner = true;
    bool isCompleted = false;
};

// The records of the edition that is set. The trial has no rate achievement above 20.
[[nodiscard]] std::vector<GameficationRecord> gameficationRecords(const Env& env);

} // namespace ombrax
