// The hall of sliding blocks: four rows of cells between its floor and its ceiling, all moving to one beat.
#pragma once

#include "lib/tarvel/stage/stage3/terrain.hpp"

namespace ombrax::ruins {

class Maze {
public:
    static constexpr double CEILING = 12;
    static constexpr double CELL = 54;
    static constexpr double FLOOR = CEILING + 4 * CELL;

    // Beats from the frame `from` up to the frame `until`.
    Maze(Script& script, Site site, int from, int until);

    // A rhythm has a letter for each beat from the piece's entry on, and then repeats: ^ v < > move by a cell, . rests.
    void piston(double x, int row, std::string_view rhythm) const;
    // A column with an opening two cells tall, whose upper cell starts in `row`. An opening that moves by one cell
    // keeps half of itself open throughout.
    void gate(double x, int row, std::string_view rhythm) const;
    // A closed column that parts in the middle, well ahead of the ship.
    void door(double x) const;
    // A block that goes one cell to the left and back.
    void shuttle(double x, int row) const;

private:
    void block(double x, int row, std::string_view rhythm) const;
    void upright(double x) const;

    Site site_;
    std::vector<int> beats_;
};

} // namespace ombrax::ruins
