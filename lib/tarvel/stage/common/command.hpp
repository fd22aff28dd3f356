// What a stage script is made of: commands, which ask for one object each, and the stage's own events.
#pragma once

#include "lib/tarvel/event/objectaddevent.hpp"
#include "lib/tarvel/event/param.hpp"
#include "lib/util/env.hpp"

namespace ombrax {

class MathUtil;

// A position on one axis: a number, or a span to draw from when the entry runs.
struct Coordinate {
    constexpr Coordinate(double value) : first(value) {}

    double first;
    std::optional<double> last;
};

[[nodiscard]] double getNumber(const Coordinate& value, MathUtil& source);

struct Request {
    ObjectAddEvent::Name name;
    ObjectType type;
    Coordinate x;
    Coordinate y;
    // Keeps the defaults that its object writes, so a loop's later passes draw less. Without one, every pass draws.
    std::optional<Param> param;

    // Draws x, then y, and has the object made before it returns.
    void send(platform::Dispatcher& dispatcher, MathUtil& source);
};

// Takes only the constants of its own type table.
template <class Type>
struct Command {
    ObjectAddEvent::Name name;

    Request operator()(Type type, Coordinate x, Coordinate y) const { return {name, type, x, y, std::nullopt}; }
    Request operator()(Type type, Coordinate x, Coordinate y, Param param) const {
        return {name, type, x, y, std::move(param)};
    }
};

// No stage has them all.
enum class StageEvent : std::uint8_t {
    fadeInStage,
    startStage,
    startBGM,
    debugStartPoint,
    fadeoutBGM,
    changeBossBGM,
    showSecondBG,
    bgPause,
    bgResume,
    bgDestroy,
    bgSwap1,
    bgSwap2,
    bgRotateStart,
    swapBackground,
    bulletChangeWhite,
    bulletChangeBlack,
    wallMove,
    bossBgArrive,
    bossLoop,
    bossBgLoop,
    positionReset,
    loop,
    finishStage,
};

[[nodiscard]] constexpr bool isJump(StageEvent event) {
    using enum StageEvent;
    return event == bossLoop || event == bossBgLoop || event == positionReset || event == loop;
}

// The words of a script, for `using namespace`.
namespace command {

inline constexpr double W = Env::gameScreen_width;
inline constexpr double H = Env::gameScreen_height;
// The edges of the screen-out box, where objects enter.
inline constexpr double L = -20;
inline constexpr double T = -20;
inline constexpr double R = W + 20;
inline constexpr double B = H + 20;

// One draw: a whole number within the bounds.
[[nodiscard]] constexpr Coordinate randomIn(double first, double last) {
    Coordinate span(first);
    span.last = std::optional(last);
    return span;
}

inline constexpr Command<EffectType> addEffect{ObjectAddEvent::ADD_TO_EFFECT};
inline constexpr Command<WallType> addWall{ObjectAddEvent::ADD_TO_WALL};
inline constexpr Command<WallType> addBg1{ObjectAddEvent::ADD_TO_BG1};
inline constexpr Command<WallType> addBg2{ObjectAddEvent::ADD_TO_BG2};
inline constexpr Command<WallType> addBg3{ObjectAddEvent::ADD_TO_BG3};
inline constexpr Command<WallType> addBg4{ObjectAddEvent::ADD_TO_BG4};
inline constexpr Command<WallType> addBg5{ObjectAddEvent::ADD_TO_BG5};
inline constexpr Command<EnemyType> addEnemy{ObjectAddEvent::ADD_TO_ENEMY};
inline constexpr Command<EnemyType> addEnemyH{ObjectAddEvent::ADD_TO_ENEMYH};
inline constexpr Command<EnemyType> addEnemyGround{ObjectAddEvent::ADD_TO_ENEMYGROUND};
inline constexpr Command<EnemyType> addEnemyMiddle{ObjectAddEvent::ADD_TO_ENEMYMIDDLE};
inline constexpr Command<EnemyType> addEnemyGroup{ObjectAddEvent::ADD_TO_ENEMYGROUP};
inline constexpr Command<EnemyType> addDuplicater{ObjectAddEvent::ADD_TO_DUPLICATER};

// The command that files this kind where it belongs.
[[nodiscard]] Command<EnemyType> commandFor(EnemyType kind);

} // namespace command

} // namespace ombrax
