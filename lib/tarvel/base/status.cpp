/*
 * Keeps the numbers of a running game and reports changes through the dispatcher. `initialize`
 * prepares a game and `initializeStage` a stage, where it also subscribes to items and score until
 * `destroyStage` cancels both. In between, `run` moves the boost gauge and the rate, while hits,
 * losses and pickups change the same fields through the other methods. The rate feeds the score,
 * and boosting makes it climb faster.
 */
#include "lib/tarvel/base/status.hpp"

#include "lib/net/gamefication.hpp"
#include "lib/tarvel/event/contentevent.hpp"
#include "lib/tarvel/event/statusevent.hpp"
#include "lib/tarvel/sound/seplayer.hpp"
#include "lib/util/env.hpp"
#include "lib/util/mathutil.hpp"

#include <algorithm>

namespace ombrax {
namespace {

// Both lists are indexed by the speed step, 0 to 7; `at` throws beyond that. Step 3, the start
// value, gives 3.0 and 14.
constexpr std::array myspeed_ease_list{10.0, 8.0, 5.0, 3.0, 2.0, 1.8, 1.5, 1.2};
constexpr std::array normaloption_pos_list{8, 10, 12, 14, 16, 18, 20, 22};
constexpr std::array<double, 5> LOWEST_SCORE_RATES{1000, 1000, 3000, 4000, 2000};

void report(const Toolkit& toolkit, StatusEvent::Name name, double value) {
    toolkit.dispatcher.send(StatusEvent{name, value});
}

} // namespace

// With steady moves of 2 to the right, the mean lies 12 moves behind the newest point, so the
// result is x = -24. A fresh history holds one repeated point and gives zero.
Point History::wake() const {
    Point sum;
    for (int age = 11; age <= 15; ++age) sum = sum + (*this)[age];
    return Point{sum.x / 5, sum.y / 5} - (*this)[1];
}

// 1250 becomes floor(12.5) / 10 = 1.2.
double multiplierOf(double scoreRate) {
    return std::floor(scoreRate / 100) / 10;
}

// The difficulty must be set before the reserve is worked out from it. The rate stays 0 until
// `initializeStage` lifts it to the stage's floor.
void Status::initialize(std::optional<int> recordedRemain) {
    isAllCleared = isSecessioned = false;
    setDifficulty(toolkit_.env.difficulty);
    frames = myoption_num = 0;
    score = score_rate = 0;
    current_gunbit = GunbitColor::BLUE;
    setSpeed(3);
    offBoost();
    myship_remain_max = recordedRemain.value_or(toolkit_.env.isGamePlay ? reserveAtStart(difficulty) : 2);
    myship_remain = myship_remain_max;
}

// Score, rate and `frames` carry over from the stage before; the stage totals, life, path and
// gauge start afresh.
void Status::initializeStage(Difficulty level, int id) {
    setDifficulty(level);
    stage_id = id;
    ++stage_current;
    lowest_score_rate = byDifficulty(difficulty, LOWEST_SCORE_RATES);
    score_rate = std::max(score_rate, lowest_score_rate);
    stage_highscore = stage_highrate = 0;
    myship_life = myship_life_max;
    myship_isActive = true;
    myship_isDead = false;
    report(toolkit_, StatusEvent::DISPLAY_LIFE, myship_life);
    myship_history = {};
    setting_red = {};
    offBoost();
    current_boost_past = false;
    current_boost_limit = max_boost_limit;
    // `x` carries the colour's code; a value outside 1 to 4 is ignored here.
    onItem_ = toolkit_.dispatcher.listen(StatusEvent::GET_ITEM, [this](const StatusEvent& event) {
        const bool hasColor = event.x >= 1 && event.x <= 4;
        if (hasColor) getCapsule(static_cast<GunbitColor>(static_cast<int>(event.x)));
    });
    onScore_ = toolkit_.dispatcher.listen(StatusEvent::ADD_SCORE, [this](const StatusEvent& e) { onAddScore(e.x); });
}

// The count rises before each send, so a listener reading it from a fresh start finds 1, then 2.
void Status::setDefaultWeapon() {
    for (int i = 0; i < 2; ++i) {
        ++myoption_num;
        toolkit_.dispatcher.send(StatusEvent{.name = StatusEvent::GETED_WEAPON, .param = WeaponType::MY_GUNBIT});
    }
}

void Status::run() {
    if (current_boost) {
        // The first frame costs 30 + 3, later ones 3: a full gauge reads 967 after one frame and
        // is empty after 324.
        if (!current_boost_past) current_boost_limit -= first_boost_limit;
        current_boost_limit = std::max(current_boost_limit - 3, 0.0);
        if (current_boost_limit == 0) {
            offBoost();
            if (toolkit_.env.isGamePlay) gamefication_.unlock(GameficationType::ACV_EMPTY);
        }
    } else {
        current_boost_limit = std::min(current_boost_limit + 1, max_boost_limit);
        score_rate = std::max(score_rate - 1, lowest_score_rate);
    }
    // Compares with the last frame's gauge, so the signal goes out on the upward crossing, such as
    // 249 to 250, and not again while the gauge stays above.
    if (past_boost_limit < lowest_boost_limit && current_boost_limit >= lowest_boost_limit) {
        toolkit_.dispatcher.send(StatusEvent::DISPLAY_BOOSTENABLE);
    }
    past_boost_limit = current_boost_limit;
    current_boost_past = current_boost;

    // Reports on frames 1, 7, 13 and so on; life and reserve join in on frame 1.
    if (++frames % 6 != 1) return;
    report(toolkit_, StatusEvent::DISPLAY_BOOST, current_boost_limit);
    report(toolkit_, StatusEvent::DISPLAY_RATE, score_rate);
    if (frames != 1) return;
    report(toolkit_, StatusEvent::DISPLAY_LIFE, myship_life);
    report(toolkit_, StatusEvent::DISPLAY_REMAIN, myship_remain);
}

void Status::destroyStage() {
    onItem_.cancel();
    onScore_.cancel();
}

void Status::destroy() {
    destroyStage();
    frames = 0;
    score = 0;
    score_rate = lowest_score_rate;
}

// While a boost is running with the gauge under 250, another call plays the sound and leaves the
// boost on.
void Status::onBoost() {
    if (current_boost_limit < lowest_boost_limit) return toolkit_.se.addSE(SEType::BOOST_DISABLE);
    setBoost(true);
}

void Status::setBoost(bool isOn) {
    current_boost = isOn;
    type_myshot = isOn ? WeaponType::MY_BOOST : WeaponType::MY_SHOT;
    type_gunbitshot = gunbitWeapon(current_gunbit, isOn);
}

void Status::setSpeed(int step) {
    myspeed = step;
    myspeed_ease = myspeed_ease_list.at(static_cast<std::size_t>(step));
    normaloption_pos = normaloption_pos_list.at(static_cast<std::size_t>(step));
}

// Zero is still alive: from a life of 2, single hits leave 1 and 0, and the third kills at -1.
void Status::setDamage(int points) {
    myship_life -= points;
    report(toolkit_, StatusEvent::DISPLAY_LIFE, myship_life);
    toolkit_.dispatcher.send(myship_life < 0 ? StatusEvent::MYSHIP_DEAD : StatusEvent::MYSHIP_DAMAGE);
}

// A reserve of 0 still allows one more ship, so a start with 2 ends on the third loss. A game over
// returns before anything is reset.
void Status::setDead() {
    if (!toolkit_.env.isNoDeath) --myship_remain;
    if (myship_remain < 0) return toolkit_.dispatcher.send(ContentEvent::GAME_OVER);
    myship_life = myship_life_max;
    current_boost_limit = max_boost_limit;
    // With a floor of 1000, 5000 drops to 2500, but 1500 stops at 1000 instead of 750.
    score_rate = std::max(score_rate / 2, lowest_score_rate);
    getCapsule(GunbitColor::BLUE);
    myship_history = {};
    report(toolkit_, StatusEvent::DISPLAY_LIFE, myship_life);
    report(toolkit_, StatusEvent::DISPLAY_REMAIN, myship_remain);
    toolkit_.dispatcher.send(StatusEvent::MYSHIP_RESTART);
}

double Status::getMyshipAngle(Point from) const {
    return calcAngle(from, myship());
}

void Status::setDifficulty(Difficulty level) {
    difficulty = level;
    dt = difficultyRow(level);
}

// The rate grows before it is applied: at 1995, 100 points without boost make it 2000 and score
// 200. Points below 100 raise the rate alone.
void Status::onAddScore(double points) {
    score_rate += current_boost && points != 0 ? 50 : 5;
    if (points >= 100) {
        const double multiplier = multiplierOf(score_rate);
        const double gain = points * multiplier;
        score += gain;
        stage_highscore += gain;
        stage_highrate = std::max(stage_highrate, multiplier);
        report(toolkit_, StatusEvent::DISPLAY_SCORE, score);
    }
    if (toolkit_.env.isGamePlay) unlockRateAchievement();
}

// At most one an event, the highest first.
void Status::unlockRateAchievement() {
    using enum GameficationType;
    constexpr std::array achievements{ACV_RATE10, ACV_RATE20, ACV_RATE30, ACV_RATE40, ACV_RATE50, ACV_RATE60};
    for (std::size_t tens = achievements.size(); tens > 0; --tens) {
        // The flag is set only once the rate suffices, as `&&` stops earlier. A first event at
        // 20000 unlocks the second achievement, the next event the first.
        if (score_rate >= 10000.0 * static_cast<double>(tens) && !std::exchange(isGettedRate[tens - 1], true)) {
            return gamefication_.unlock(achievements[tens - 1]);
        }
    }
}

// The colour must come first, since `offBoost` derives the gunbits' shot from it.
void Status::getCapsule(GunbitColor color) {
    current_gunbit = color;
    offBoost();
    toolkit_.dispatcher.send(StatusEvent::GET_WEAPON);
}

} // namespace ombrax
