/*
 * Turns pictures and their walls into the land of stage 1, and sets things on its surface. Walls
 * are written at screen height but stored from the picture's top, so they follow the picture to
 * whatever height it is laid at. A plot lays its piece as it is constructed; standing, hanging and
 * planting then look up the rock at a place and pass the position on to the plot's site. The lands
 * themselves are globals that the plots point to.
 */
#include "lib/tarvel/stage/stage1/terrain.hpp"

#include "lib/util/stringutil.hpp"

#include <algorithm>

namespace ombrax::stage1 {

using namespace vocabulary;

namespace {

constexpr double TURF = 2; // of picture outside the walls

// The walls are given at screen height, like the outlines that the pictures are drawn from.
Land solid(std::string_view img, double w, double top, std::vector<Box> walls) {
    // Top and bottom move together, so a wall keeps its height. SHORE begins at 182: its wall from
    // 191 to 203 is stored as 9 to 21, and laying the picture at 182 brings it back to 191.
    for (Box& wall : walls) {
        wall.t -= top;
        wall.b -= top;
    }
    return {{.img = img, .w = w, .walls = std::move(walls)}, top};
}

// It has no walls, so standing, hanging or planting something on a backdrop throws.
Land backdrop(std::string_view img, double top = 0) {
    return {{.img = img, .w = TILE, .layer = addBg4, .scale = 0.8}, top};
}

// Its foot is a little below y 0, so that it roots in whatever it is dropped onto.
Land prop(std::string_view img, double w, double h) {
    // A PINE, 50 high, gets a top of -48: planted, it begins 48 above the wall's top and ends 2
    // below it.
    return {{.img = img, .w = w, .layer = addBg5}, 2 - h};
}

} // namespace

// Keeps a pointer to the land's piece, not a copy, so the land must outlive the plot and its
// copies, as the globals below do.
Plot::Plot(Script& script, const Land& land, double x, double drop)
    : site_(script, {x, land.top + drop}), piece_(&land.piece) {
    site_.lay(land.piece, {});
}

// Returns a copy, so a chain begun on a temporary plot can be stored. Place 50 of HOLLOW has walls
// at 213, 223 and 195; the highest counts, and the enemy stands at 193 on screen.
Plot Plot::stand(EnemyType kind, std::initializer_list<double> places) const {
    for (const double along : places) site_.mount(kind, {along, section(along).t - TURF});
    return *this;
}

// Here the lowest wall counts: at place 112 of KEEL that is 85, so the cannon hangs from 87.
Plot Plot::hang(EnemyType kind, std::initializer_list<double> places) const {
    for (const double along : places) site_.mountUnder(kind, {along, section(along).b + TURF});
    return *this;
}

// Only the rock under the middle is looked up; the sides get the same height even where the ground
// steps.
Plot Plot::plant(const Land& scenery, double along) const {
    site_.lay(scenery.piece, {along - scenery.piece.w / 2, section(along).t + scenery.top});
    return *this;
}

// Callers may use only `t` and `b`: `l` and `r` are those of the wall after a single match, but
// `along` after a merge.
Box Plot::section(double along) const {
    std::optional<Box> span;
    // Top and underside can come from different walls. At 100 on CITADEL one wall gives the top,
    // 12, and another the underside, 73, stored as 10 and 71. A gap between two walls would count
    // as rock.
    for (const Box& wall : piece_->walls) {
        if (along < wall.l || along > wall.r) continue;
        span = span ? Box{along, std::min(span->t, wall.t), along, std::max(span->b, wall.b)} : wall;
    }
    // SHORE has no wall before 13, for example, so a place there raises an error instead of
    // leaving an enemy in the air.
    if (!span) throw ScriptError(std::string(piece_->img) + " has no rock at " + numberText(along));
    return *span;
}

const Land ISLET = solid("asset/st1bg/islet.png", 74, 2, {{13, 11, 62, 26}, {32, 11, 47, 40}});
const Land ISLAND =
    solid("asset/st1bg/island.png", 130, 2, {{12, 11, 119, 26}, {26, 11, 108, 41}, {53, 11, 81, 55}, {59, 11, 74, 69}});
const Land CITADEL = solid(
    "asset/st1bg/citadel.png", 192, 2,
    {{10, 29, 183, 40}, {29, 29, 173, 51}, {32, 29, 161, 57}, {59, 12, 138, 60}, {62, 29, 154, 63}, {70, 28, 145, 73}});

const Land SHORE =
    solid("asset/st1bg/shore.png", 320, 182,
          {{13, 191, 128, 203}, {28, 191, 128, 213}, {43, 191, 128, 223}, {55, 202, 200, 260}, {55, 213, 320, 260}});
// Where ground pieces join, their walls lie between 213 and 216, which keeps the seams nearly
// level in any order.
const Land MEADOW =
    solid("asset/st1bg/meadow.png", 320, 197, {{0, 213, 163, 260}, {0, 216, 320, 260}, {72, 206, 151, 260}});
const Land TERRACE =
    solid("asset/st1bg/terrace.png", 320, 158, {{0, 213, 320, 260}, {44, 193, 261, 260}, {112, 167, 201, 260}});
const Land HOLLOW =
    solid("asset/st1bg/hollow.png", 320, 186,
          {{0, 213, 76, 260}, {0, 223, 320, 260}, {32, 195, 69, 260}, {242, 213, 320, 260}, {245, 199, 285, 260}});
const Land CAUSEWAY = solid("asset/st1bg/causeway.png", 320, 197, {{0, 213, 320, 260}, {35, 206, 286, 260}});
const Land BUTTE = solid("asset/st1bg/butte.png", 320, 132,
                         {{0, 213, 320, 260},
                          {63, 203, 236, 260},
                          {77, 188, 224, 260},
                          {81, 180, 222, 260},
                          {86, 169, 167, 260},
                          {92, 141, 159, 260}});
// Places 75 and 228 are on the two peaks, at 161 and 149; 150 is on the low ground between them,
// at 215.
const Land SPIRES = solid("asset/st1bg/spires.png", 320, 140,
                          {{0, 215, 320, 260},
                           {41, 206, 103, 260},
                           {55, 192, 92, 260},
                           {62, 161, 87, 260},
                           {196, 204, 261, 260},
                           {207, 187, 246, 260},
                           {214, 149, 241, 260}});
// Steps down from 213 through 221 to 230, the height of the flats.
const Land DESCENT =
    solid("asset/st1bg/descent.png", 320, 204, {{0, 213, 91, 260}, {0, 221, 181, 260}, {0, 230, 320, 260}});
// The two flats have equal walls and together measure 640, the distance that one pass of the boss
// loop scrolls.
const Land FLATS1 = solid("asset/st1bg/flats1.png", 320, 221, {{0, 230, 320, 260}});
const Land FLATS2 = solid("asset/st1bg/flats2.png", 320, 221, {{0, 230, 320, 260}});
// Walls that start at -20 reach above the picture's top, so the rock has no open edge at y 0.
const Land OVERHANG = solid("asset/st1bg/overhang.png", 242, 0,
                            {{16, -20, 223, 11},
                             {18, -20, 216, 14},
                             {43, -20, 199, 27},
                             {52, -20, 190, 41},
                             {70, -20, 178, 47},
                             {74, -20, 167, 54},
                             {81, -20, 163, 65}});

const Land MOUTH_FLOOR =
    solid("asset/st1bg/mouth_floor.png", 320, 184, {{0, 213, 320, 260}, {87, 207, 191, 260}, {104, 194, 171, 260}});
const Land GROTTO = solid("asset/st1bg/grotto.png", 320, 166,
                          {{0, 215, 320, 260}, {45, 207, 193, 260}, {56, 191, 65, 260}, {170, 199, 187, 260}});
const Land STAIR = solid("asset/st1bg/stair.png", 320, 142,
                         {{0, 213, 320, 260},
                          {39, 200, 267, 260},
                          {43, 193, 263, 260},
                          {96, 189, 261, 260},
                          {102, 177, 209, 260},
                          {104, 165, 204, 260}});
const Land BASIN = solid("asset/st1bg/basin.png", 320, 204, {{0, 217, 320, 260}});
const Land EXIT_FLOOR =
    solid("asset/st1bg/exit_floor.png", 320, 188, {{0, 213, 320, 260}, {109, 208, 216, 260}, {131, 198, 198, 260}});

// The roofs meet at an underside of 21, here on the right, on both sides of the middle pieces and
// on the left of EXIT_ROOF. A new roof needs the same ends.
const Land MOUTH_ROOF = solid("asset/st1bg/mouth_roof.png", 320, 0,
                              {{35, -20, 320, 15},
                               {46, -20, 320, 21},
                               {63, -20, 255, 35},
                               {66, -20, 211, 40},
                               {71, -20, 191, 49},
                               {92, -20, 188, 55},
                               {96, -20, 109, 63}});
const Land VAULT = solid("asset/st1bg/vault.png", 320, 0, {{0, -20, 320, 21}, {32, -20, 288, 25}});
// Places 94 and 192 fall between the teeth, where the underside is 31.
const Land FANGS = solid("asset/st1bg/fangs.png", 320, 0,
                         {{0, -20, 320, 21},
                          {38, -20, 273, 31},
                          {47, -20, 59, 51},
                          {122, -20, 159, 50},
                          {127, -20, 139, 69},
                          {225, -20, 270, 40},
                          {234, -20, 246, 57}});
// Over BASIN, whose floor is at 217, the lowest part at 85 leaves a lane 132 high.
const Land KEEL = solid("asset/st1bg/keel.png", 320, 0,
                        {{0, -20, 320, 21},
                         {43, -20, 272, 30},
                         {59, -20, 254, 50},
                         {78, -20, 251, 57},
                         {83, -20, 225, 67},
                         {87, -20, 217, 74},
                         {93, -20, 213, 85}});
const Land EXIT_ROOF = solid("asset/st1bg/exit_roof.png", 300, 0,
                             {{0, -20, 269, 21},
                              {0, -20, 282, 13},
                              {44, -20, 265, 24},
                              {64, -20, 243, 33},
                              {107, -20, 231, 39},
                              {134, -20, 225, 49}});

const Land CAVE_MOUTH = backdrop("asset/st1bg/cave_mouth.png");
const Land CAVERN = backdrop("asset/st1bg/cavern.png");
const Land ENGINE_HALL = backdrop("asset/st1bg/engine_hall.png");
const Land CAVE_EXIT = backdrop("asset/st1bg/cave_exit.png");
const Land SKERRIES = backdrop("asset/st1bg/skerries.png", 30);
const Land CLIFFS = backdrop("asset/st1bg/cliffs.png");
const Land ARCHWAY = backdrop("asset/st1bg/archway.png");
const Land WRECKAGE = backdrop("asset/st1bg/wreckage.png", 152);

const Land PINE = prop("asset/st1bg/pine.png", 56, 50);
const Land GROVE = prop("asset/st1bg/grove.png", 84, 42);
const Land COLONNADE = prop("asset/st1bg/colonnade.png", 124, 76);

} // namespace ombrax::stage1
