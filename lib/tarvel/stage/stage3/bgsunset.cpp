// The sunset sea of the last fight. It rushes by at its own pace, and the Ombrax makes it turn.
#include "lib/tarvel/stage/common/backgroundlayer.hpp"
#include "lib/tarvel/stage/kinds.hpp"

namespace ombrax {
namespace {

constexpr double REST_SCALE = 0.5;
constexpr double ROLL_SCALE = 0.96;
constexpr double ROLL_SPEED = 0.1;
constexpr double PACE = -4;

// Heights are measured from the top of the 480-high picture, and addSea() takes off 240 to count
// from its middle: 443 becomes 203. The two arrays are read by the same index and must stay
// equally long. The lowest strip is the fastest.
constexpr std::array pos_sea{443, 419, 398, 382, 370, 363};
constexpr std::array speed_sea{4.0, 2.9, 1.9, 1.2, 0.6, 0.3};

// The loop is the x at which a building has passed and is sent back to the right.
struct Building {
    double y;
    double factor;
    double loop;
    double alpha = 1;
    double scale = 1;
};
constexpr std::array<Building, 4> BUILDINGS{{
    {.y = 110, .factor = 0.3, .loop = -600, .alpha = 0.5},
    {.y = 80, .factor = 0.6, .loop = -700, .alpha = 0.9},
    {.y = 160, .factor = 1.2, .loop = -700},
    {.y = 160, .factor = 2.9, .loop = -1500, .scale = 3},
}};

std::string numbered(std::string_view name, std::size_t index) {
    return "asset/st3bg/sunset_" + std::string(name) + std::to_string(index + 1) + ".png";
}

// The strips of this layer wrap as soon as they reach their limit.
double onReaching(double x) {
    // For a negative limit, the next double toward zero lies just above it, so a strip at exactly
    // -800 already counts as below. With a positive x the step would go the other way.
    return std::nextafter(x, 0.0);
}

class Stage3Sunset final : public BackgroundLayer {
public:
    Stage3Sunset(World& world, Point at, Param&) : BackgroundLayer(world, "lib.tarvel.stage.stage3.bgsunset", at) {
        setScale(REST_SCALE);
        waterface_.blendMode = BlendMode::Add;
        // Later pictures cover earlier ones, so the order of these calls is the order of depth:
        // sea, clouds, buildings, glare.
        addSea();
        if (world.env.isHigh) addClouds();
        addBuildings();
        if (world.env.isHigh) {
            glare_ = &addBackdrop();
            glare_->blendMode = BlendMode::Add;
        }
        listen(StatusEvent::STAGE3_BG_ROTATE_START, [this] { move_flag_ = Move::Roll; });
        listen(StatusEvent::STAGE3_BG_ROTATE_END, [this] { move_flag_ = Move::RollEnd; });
    }

private:
    enum class Move { Normal, Roll, RollEnd };

    // At rest the picture only just fills the field. Its mirror images around it fill what a shake or a turn bares.
    Group& addBackdrop() {
        Group& backdrop = add<Group>();
        for (const double row : {-1, 0, 1}) {
            for (const double column : {-1, 0, 1}) {
                Image& tile = world.addImage(backdrop, "asset/st3bg/sunset_bg1.jpg", 1, {800 * column, 480 * row});
                tile.setSize(800, 480);
                // A tile beside the middle is flipped left to right, one above or below is flipped
                // top to bottom, and the corners are flipped both ways. Edges that meet thus show
                // the same pixels, and no seam is seen.
                tile.setScale(column == 0 ? 1 : -1, row == 0 ? 1 : -1);
            }
        }
        return backdrop;
    }

    void addSea() {
        for (std::size_t i = 0; i < pos_sea.size(); ++i) {
            // The strips grow fainter toward the horizon, from 0.92 for the first to 0.52 for the
            // sixth. Two copies 800 wide wrap by 1600, so a strip that reaches -800 lands at 800,
            // right behind the other.
            addRow({.picture = numbered("sea", i),
                    .size = {800, 0},
                    .copies = 2,
                    .spacing = 800,
                    .first = {0, pos_sea[i] - 240.0},
                    .anchor = ReferencePoint::TopCenter,
                    .alpha = 1 - 0.08 * static_cast<double>(i + 1),
                    .factor = speed_sea[i],
                    .wrapBelow = onReaching(-800),
                    .wrapAdds = 1600});
        }
    }

    void addClouds() {
        for (std::size_t i = 0; i < 6; ++i) {
            Image& cloud = addImage(numbered("cloud", i), 2);
            // Gives factors from about 0.035 to 0.425, so at PACE the slowest cloud moves 0.14
            // units a step and the fastest 1.7.
            const double factor = 0.025 + world.visual.between(1, 40) / 100;
            cloud.x = world.visual.between(1, 1800) - 900;
            cloud.y = 100 - world.visual.between(10, 380);
            cloud.alpha = world.visual.between(60, 100) / 100;
            // From -800 the cloud goes to 900, beyond the right edge, which lies at 400 when the
            // layer is at rest.
            addStrip(cloud, factor, onReaching(-800), [](Image& strip) { strip.x += 1700; });
        }
    }

    void addBuildings() {
        for (std::size_t i = 0; i < BUILDINGS.size(); ++i) {
            const Building& building = BUILDINGS[i];
            Image& picture =
                addImage(numbered("build", i), building.scale, {world.visual.between(1, 1200) - 400, building.y});
            picture.alpha = building.alpha;
            // A building comes back at a random place from 700 to 1200, so their spacing differs
            // from round to round.
            addStrip(picture, building.factor, onReaching(building.loop),
                     [this](Image& strip) { strip.x = 700 + world.visual.between(0, 500); });
        }
    }

    // Takes no notice of the stage's scroll. The roll or settling is applied first, then the water
    // glitters with a new random width and strength in each step.
    void step(Scroll) override {
        if (move_flag_ == Move::Roll) roll();
        if (move_flag_ == Move::RollEnd) settle();
        waterface_.xScale = world.visual.between(80, 100) / 100;
        waterface_.alpha = world.visual.between(1, 100) / 100;
        scrollStrips(PACE);
        // Without the glare the backdrop keeps its full strength. With it, both start bright and
        // fade by 0.001 a step: from 1, the backdrop reaches 0.6 in 400 steps and the glare 0.4 in
        // 600.
        if (glare_ != nullptr) {
            backdrop_.alpha = std::max(backdrop_.alpha - 0.001, 0.6);
            glare_->alpha = std::max(glare_->alpha - 0.001, 0.4);
        }
    }

    // It turns only once it has nearly grown to its full size.
    void roll() {
        zoomToward(ROLL_SCALE, 300);
        // Turning begins at a scale of 0.86, and mod keeps the angle below 360 however long the
        // roll lasts.
        if (ROLL_SCALE - xScale <= 0.1) rotation = mod(rotation + ROLL_SPEED, 360.0);
    }

    void settle() {
        // The angle eases down to 0 as a plain number, so from 200 it turns back through 100 and
        // not on to 360. The size is held until 5 degrees or less remain.
        easeToward(rotation, 0, 600);
        if (std::abs(rotation) <= 5) zoomToward(REST_SCALE, 400);
    }

    void zoomToward(double scale, double divisor) {
        easeToward(xScale, scale, divisor);
        yScale = xScale;
    }

    // These two are made before the constructor's body runs, in the order they are declared, and
    // so lie beneath all that the body adds. Moving them would change what covers what.
    Group& backdrop_ = addBackdrop();
    Image& waterface_ = addImage("asset/st3bg/sunset_sea_waterface.png", 1, {6, 185});
    Group* glare_ = nullptr; // the backdrop again, added over everything
    Move move_flag_ = Move::Normal;
};

} // namespace

std::unique_ptr<GameObject> createStage3Sunset(World& world, Point at, Param& param) {
    return std::make_unique<Stage3Sunset>(world, at, param);
}

} // namespace ombrax
