// The player's saved settings and their stored form.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace ombrax {

enum class ShootButtonMode { Always = 0, Toggle = 1, Hold = 2 };
enum class PowerupButtonMode { Button = 0, Strip = 1, Spot = 2 };

// Where the game screen's top-left corner lies on the display, and how large the game screen is drawn.
struct GameScreenPlacement {
    double gameScreen_x = 20;
    double gameScreen_y = 30;
    double gameScreen_scale = 1.1;

    // From movement on the display to game units.
    [[nodiscard]] double gameScreen_ajust() const { return 1 / gameScreen_scale; }
};

// A text or a number, as the replay server gave it.
using UserID = std::variant<std::string, double>;

struct UserData : GameScreenPlacement {
    double gameUI_alpha = 0.5;
    ShootButtonMode shootButton_mode = ShootButtonMode::Always;
    PowerupButtonMode powerupButton_mode = PowerupButtonMode::Button;
    double pauseButton_x = 0;
    double pauseButton_y = 0;
    double powerupButton_x = 0;
    double powerupButton_y = 0;
    double shootButton_x = 0;
    double shootButton_y = 0;
    bool isHigh = true;
    UserID userID = "UnknownUserID";
    std::optional<std::string> socialID;
    std::vector<std::string> friendID;
    std::string userName;
    // The keys that this build does not read, as a JSON object. They are saved again as they came.
    std::string otherKeys = R"({"replayTemp":{"isRestartView":false,"datas":{}}})";

    [[nodiscard]] std::string userIDText() const;

    // Copies each key of the record over this one. A value that cannot work is passed over.
    void merge(const nlohmann::json& record);
    [[nodiscard]] nlohmann::json toJson() const;
};

// The longest reply to "getid.php" that is taken: an object that holds an id of a few dozen characters.
inline constexpr std::size_t MAX_USER_ID_REPLY_BYTES = 1024;

// The id in the replay server's reply to "getid.php", if it holds one.
[[nodiscard]] std::optional<UserID> parseUserIDReply(std::string_view reply);

} // namespace ombrax
