#include "lib/tarvel/stage/stage3/maze.hpp"

namespace ombrax::ruins {

using namespace vocabulary;

namespace {

constexpr int BEAT = 210;        // frames: a flash and a slide take 200
constexpr double ENTRY = R + 40; // where Script::place makes a block

double middleOf(int row) {
    return Maze::CEILING + (row + 0.5) * Maze::CELL;
}

char digitOf(char move) {
    switch (move) {
    case '>': return '1';
    case 'v': return '2';
    case '<': return '3';
    case '^': return '4';
    default: return '9';
    }
}

} // namespace

Maze::Maze(Script& script, Site site, int from, int until) : site_(site) {
    for (int frame = from; frame < until; frame += BEAT) {
        script.at(frame).add(wallMove);
        beats_.push_back(frame);
    }
}

void Maze::piston(double x, int row, std::string_view rhythm) const {
    upright(x);
    block(x, row, rhythm);
}

void Maze::gate(double x, int row, std::string_view rhythm) const {
    upright(x);
    for (const int offset : {-2, -1, 2, 3}) block(x, row + offset, rhythm);
}

void Maze::door(double x) const {
    upright(x);
    const std::string still(beats_.size(), '.');
    for (const int row : {0, 1, 2, 3}) block(x, row, (row < 2 ? '^' : 'v') + still);
}

void Maze::shuttle(double x, int row) const {
    site_.lay(LEVEL_RAIL, {x - 1.5 * CELL, middleOf(row) - 10});
    block(x, row, "<>");
}

// A block hears only the beats after the frame that makes it, and falls silent once it is out of sight.
void Maze::block(double x, int row, std::string_view rhythm) const {
    const int made = site_.frameAt(x, ENTRY);
    const int gone = site_.frameAt(x, L);
    std::string moves;
    for (const int beat : beats_) {
        if (beat > made && beat < gone) moves += digitOf(rhythm[moves.size() % rhythm.size()]);
    }
    site_.place(ST3_MOVEWALL_2, {x, middleOf(row)}, {.moves = moves, .type = 1});
}

void Maze::upright(double x) const {
    site_.lay(UPRIGHT_RAIL, {x - UPRIGHT_RAIL.w / 2, 0});
}

} // namespace ombrax::ruins
