// The game in progress: score and rate, the boost gauge, lives, the ship's path, the weapons and the difficulty row.
#pragma once

#include "lib/tarvel/base/difficulty_table.hpp"
#include "lib/tarvel/type/weapontype.hpp"
#include "lib/util/toolkit.hpp"

#include <array>

namespace ombrax {

class Gamefication;

enum class BulletColor { WHITE, BLACK };

// Where every ship starts, and returns to after a loss.
inline constexpr Point MYSHIP_START{100, 120};

// The ship's last target points, counted in moves rather than frames.
class History {
public:
    static constexpr std::size_t LIMIT = 200;

    History() { points_.fill(MYSHIP_START); }

    void push(Point point) { points_[newest_ = (newest_ + LIMIT - 1) % LIMIT] = point; }
    // 1 is the newest.
    [[nodiscard]] Point operator[](int age) const {
        return points_[(newest_ + static_cast<std::size_t>(age) - 1) % LIMIT];
    }
    // From the newest point back to the mean of the 11th to 15th: the recent movement, reversed.
    [[nodiscard]] Point wake() const;

private:
    std::array<Point, LIMIT> points_;
    std::size_t newest_ = 0;
};

// Other modules write only the fields that name them.
struct StatusFields {
    int stage_id = 0;
    int stage_current = 0; // stages begun in this game
    Difficulty difficulty = Difficulty::EASY;
    DifficultyRow dt;
    int frames = 0;                                // counts on across stages
    bool isSecessioned = false;                    // the play screen's: the player quit
    bool isPauseEnable = false;                    // the controller's and the stage-clear panel's
    bool isAllCleared = false;                     // the ending screens'
    BulletColor bullet_color = BulletColor::WHITE; // the stages'

    History myship_history;
    double myship_x = 0; // the controller's, set right after the ships have moved
    double myship_y = 0;
    int myship_remain_max = 2;
    int myship_remain = 2;
    static constexpr int myship_life_max = 2;
    int myship_life = myship_life_max; // -1 at the killing hit
    bool myship_isActive = true;       // the ship's
    bool myship_isDead = false;        // the ship's
    int myoption_num = 0;              // gunbits made so far
    int myspeed = 0;
    double myspeed_ease = 10; // the ship closes one part in this many of its way each frame
    int normaloption_pos = 8; // history entries between gunbits

    // Read only by the power gauge and the power-up spot, and never changed.
    std::vector<WeaponType> myweapon_list;
    std::vector<int> myweapon_limit;
    int myguage_highlight = 0;

    WeaponType type_myshot = WeaponType::MY_SHOT;
    WeaponType type_gunbitshot = WeaponType::BLUE_SHOT;
    GunbitColor current_gunbit = GunbitColor::BLUE;
    struct {
        double dbX = 0;
        double dbY = 0;
        double angle = 0;
    } setting_red; // the red shots': their smoothed aim

    static constexpr double max_boost_limit = 1000;
    static constexpr double lowest_boost_limit = 250; // needed to start a boost
    static constexpr double first_boost_limit = 30;   // extra cost of its first frame
    bool current_boost = false;
    bool current_boost_past = false;
    double current_boost_limit = max_boost_limit; // the gauge
    double past_boost_limit = max_boost_limit;

    double lowest_score_rate = 1000;
    double score_rate = 1000; // in thousandths
    double score = 0;
    double stage_highscore = 0;
    double stage_highrate = 0;
    std::array<bool, 6> isGettedRate{}; // the achievements for rates 10 to 60
};

// The multiplier that a rate stands for, cut to one decimal.
[[nodiscard]] double multiplierOf(double scoreRate);

class Status : public StatusFields {
public:
    Status(const Toolkit& toolkit, Gamefication& gamefication) : toolkit_(toolkit), gamefication_(gamefication) {}

    void setupDefault() { static_cast<StatusFields&>(*this) = {}; }
    // The ships in reserve at a game's start.
    [[nodiscard]] static int reserveAtStart(Difficulty difficulty) { return difficulty == Difficulty::EASY ? 5 : 2; }
    // `recordedRemain` is the replay's count of ships in reserve, in playback.
    void initialize(std::optional<int> recordedRemain);
    void initializeStage(Difficulty level, int id);
    // Asks for the two gunbits.
    void setDefaultWeapon();
    // Once a frame, after the collisions and before the input.
    void run();
    void destroyStage();
    void destroy();

    void setHistory(Point target) { myship_history.push(target); }
    void onBoost();
    void offBoost() { setBoost(false); }
    void setSpeed(int step);

    void setDamage(int points = 1);
    // The death fall has ended: the next ship takes over, or the game does.
    void setDead();

    [[nodiscard]] Point myship() const { return {myship_x, myship_y}; }
    [[nodiscard]] double getMyshipAngle(Point from) const;

private:
    void setDifficulty(Difficulty level);
    void setBoost(bool isOn);
    void onAddScore(double points);
    void unlockRateAchievement();
    void getCapsule(GunbitColor color);

    const Toolkit& toolkit_;
    Gamefication& gamefication_;
    Handle onItem_;
    Handle onScore_;
};

} // namespace ombrax
