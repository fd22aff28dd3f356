/*
 * Describes the battleship as a table of pieces, each with its picture, width, layer and, for
 * solids, walls in the picture's own coordinates. The table is built once, on the first call of
 * pieces(), and the acts of the stage share it. Hanging solids are derived from standing ones by
 * mirroring their walls, so a change to a standing piece carries over to its twin.
 */
#include "lib/tarvel/stage/stage2/terrain.hpp"

namespace ombrax::battleship {

using namespace vocabulary;

namespace {

constexpr double SOCKET_RADIUS = 32;

// Leaves the walls empty, so the piece is only a picture on the first background layer.
TerrainPiece scenery(std::string_view img, double w, double alpha = 1) {
    return {.img = img, .w = w, .layer = addBg1, .alpha = alpha};
}

// The same solid, painted upside down in `img`.
TerrainPiece hanging(TerrainPiece piece, std::string_view img, double height) {
    piece.img = img;
    // Top and bottom trade places as they are mirrored, which keeps t above b. The deck's box {0,
    // 3, 128, 38} in a height of 40 becomes {0, 2, 128, 37}. The piece came by value, so the
    // standing original keeps its own walls.
    for (Box& box : piece.walls) box = {box.l, height - box.b, box.r, height - box.t};
    return piece;
}

Pieces makePieces() {
    Pieces p;
    p.farShip = scenery("asset/st2bg/far_ship.png", 300, 0.85);
    p.bow = scenery("asset/st2bg/bow.png", 400);
    p.carapace = scenery("asset/st2bg/hull1.jpg", 128);
    p.plating = scenery("asset/st2bg/hull2.jpg", 128);
    p.bay = scenery("asset/st2bg/hull3.jpg", 128);
    p.cooler = scenery("asset/st2bg/hull4.jpg", 128);
    p.tower = scenery("asset/st2bg/tower.png", 224);
    p.funnels = scenery("asset/st2bg/funnels.png", 160);
    p.masts = scenery("asset/st2bg/masts.png", 128);
    p.fins = scenery("asset/st2bg/fins.png", 144);

    // Has no walls either, but goes on addBg5 instead of the scenery's addBg1.
    p.portal = {.img = "asset/st2bg/portal.png", .w = 55, .layer = addBg5};
    p.duct = scenery("asset/st2bg/duct.jpg", 128);
    p.boiler = scenery("asset/st2bg/engine_room1.jpg", 128);
    p.flywheel = scenery("asset/st2bg/engine_room2.jpg", 128);
    p.gallery = scenery("asset/st2bg/engine_room3.jpg", 128);
    p.chamber = scenery("asset/st2bg/chamber.jpg", 96);

    p.deckNose = {"asset/st2bg/deck_nose.png", 48, {{12, 18, 26, 38}, {26, 3, 48, 38}}};
    p.deck = {"asset/st2bg/deck1.png", 128, {{0, 3, 128, 38}}};
    // Copies the deck's walls, so the deck must be filled in first.
    p.ductedDeck = {"asset/st2bg/deck2.png", 128, p.deck.walls};
    p.deckTail = {"asset/st2bg/deck_tail.png", 48, {{0, 3, 23, 38}, {23, 18, 37, 38}}};
    p.mainGun = {"asset/st2bg/main_gun.png", 176, {{15, 14, 88, 33}, {4, 27, 15, 33}, {88, 4, 168, 57}}};
    p.buttress = {"asset/st2bg/buttress.png", 40, {{4, 3, 36, 82}}};
    p.piston = {"asset/st2bg/piston.png", 56, {{5, 3, 51, 63}}};
    p.intakeFloor = {"asset/st2bg/intake_floor.png", 128, {{10, 24, 30, 68}, {30, 6, 96, 68}, {96, 36, 128, 68}}};

    // From here on pieces copy the walls of the standing ones above. Moved before them, they would
    // copy empty lists and let things pass through.
    p.keelNose = hanging(p.deckNose, "asset/st2bg/keel_nose.png", SLAB);
    p.keel = hanging(p.deck, "asset/st2bg/keel1.png", SLAB);
    p.ductedKeel = hanging(p.deck, "asset/st2bg/keel2.png", SLAB);
    p.keelTail = hanging(p.deckTail, "asset/st2bg/keel_tail.png", SLAB);
    p.hangar = {"asset/st2bg/hangar.png", 128, {{5, 0, 123, 25}, {24, 25, 104, 45}}};
    p.engine = {"asset/st2bg/engine.png", 256, {{56, 0, 120, 32}, {21, 32, 150, 81}, {150, 43, 170, 71}}};
    p.hangingButtress = hanging(p.buttress, "asset/st2bg/hanging_buttress.png", BUTTRESS_HEIGHT + 1);
    p.hangingPiston = hanging(p.piston, "asset/st2bg/hanging_piston.png", PISTON_HEIGHT + 1);
    p.intakeRoof = hanging(p.intakeFloor, "asset/st2bg/intake_roof.png", INTAKE_HEIGHT);
    return p;
}

} // namespace

const Pieces& pieces() {
    static const Pieces all = makePieces();
    return all;
}

// The centre is turned into the socket's top left corner. For CANON_BATTLESHIP_1 the radius is 32
// * 0.56 = 17.92, so the socket is 35.84 wide and drawn at scale 0.28.
void turret(Script& s, EnemyType kind, Point centre) {
    const double size = kind == CANON_BATTLESHIP_1 ? 0.56 : 0.9;
    const double radius = SOCKET_RADIUS * size;
    s.terrain(centre - Point{radius, radius},
              {.img = "asset/st2bg/socket.png", .w = 2 * radius, .layer = addBg2, .scale = size / 2});
    s.place(kind, centre);
}

} // namespace ombrax::battleship
