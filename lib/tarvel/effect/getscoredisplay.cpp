// The points of a great kill, over the multiplier that it was scored at.
#include "lib/control/numberlabel.hpp"
#include "lib/tarvel/effect/effect.hpp"
#include "lib/tarvel/type/fonttype.hpp"
#include "lib/util/stringutil.hpp"

namespace ombrax {
namespace {

class GetScoreDisp final : public Effect {
public:
    // The multiplier is read from the status as the popup is made, so later changes do not alter
    // it. A record without a score shows NONE.
    GetScoreDisp(World& world, Point at, const Param& param) : Effect(world, at, 90) {
        keepInside(20);
        const AjustSet ajust = ajustset(world.env);
        Image& times = addImage("asset_gameui/display_x.png", 0.3);
        auto& rate = add<NumberLabel>(world, multiplierText(multiplierOf(world.status.score_rate)), 24);
        auto& score = add<NumberLabel>(world, param.score ? numberText(*param.score) : "NONE", 16);
        // The rate must be placed first, because the other two positions are worked out from its
        // x. With a rate 40 wide and a score 30 wide, the rate starts at -20 and the score at
        // -10.5.
        rate.setPosition({-rate.width() / 2, -10 + ajust.popupRate});
        score.setPosition({rate.x + rate.width() - score.width() - 0.5, -18 + ajust.popupScore});
        times.setReferencePoint(ReferencePoint::TopLeft);
        times.setPosition({rate.x - 10, 7});
    }
};

} // namespace

std::unique_ptr<GameObject> createGetScoreDisp(World& world, Point at, Param& param) {
    return std::make_unique<GetScoreDisp>(world, at, param);
}

} // namespace ombrax
