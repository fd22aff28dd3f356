/*
 * Plans over a grid of cells and a row of time steps. Working back from the last step, each cell
 * gets the least total cost of going on from there, made up of distance to the goal and crashes
 * with solid hazards. A short walk forward from the ship's cell along the cheapest neighbours then
 * gives the waypoint.
 */
#include "tools/drive/route.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace ombrax::drive {
namespace {

using platform::Box;
using platform::Point;

// The ship moves at most one cell a step. Cell 0 is the least target, 10 units from the edge.
constexpr double CELL = 10;
// Centres run from 10 to 390 across and from 10 to 230 down, the range the pilot allows its
// target.
constexpr int COLUMNS = 39;
constexpr int ROWS = 23;
constexpr int STEPS = 36;
constexpr double FRAMES_A_STEP = 5;
constexpr int STEPS_TO_WAYPOINT = 4;
constexpr Point CLEARANCE{14, 9};
// Must outweigh any detour: the greatest distance cost is 190 / 10 + 220 / 10 = 41 a step, or 1476
// over 36 steps, so one crash less wins.
constexpr float CRASH = 3000;

using Grid = std::array<std::array<float, COLUMNS>, ROWS>;

Point centreOf(int column, int row) {
    return {(column + 1) * CELL, (row + 1) * CELL};
}

Grid distancesTo(Point goal) {
    Grid grid{};
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const Point off = centreOf(column, row) - goal;
            // Sideways distance counts half, so the right row matters more: 40 across and 20 down
            // cost (20 + 20) / 10 = 4.
            grid[row][column] = static_cast<float>(std::abs(off.x) / 2 + std::abs(off.y)) / CELL;
        }
    }
    return grid;
}

void addCrashes(Grid& grid, const Box& box) {
    // Finds the cells whose centres lie in the widened box. One from 50 to 60 across widens to 36
    // and 74, giving columns 3 to 6, centres 40 to 70. For a box off the grid, first passes last
    // and the loops do nothing. Clamping before the cast keeps far values within int.
    const auto first = [](double edge) { return static_cast<int>(std::clamp(std::ceil(edge / CELL) - 1, 0.0, 99.0)); };
    const auto last = [](double edge, int count) {
        return static_cast<int>(std::clamp(std::floor(edge / CELL) - 1, -1.0, count - 1.0));
    };
    for (int row = first(box.t - CLEARANCE.y); row <= last(box.b + CLEARANCE.y, ROWS); ++row) {
        for (int column = first(box.l - CLEARANCE.x); column <= last(box.r + CLEARANCE.x, COLUMNS); ++column) {
            grid[row][column] += CRASH;
        }
    }
}

// Adds to each cell the least cost among the cells that can be reached from it in the next step.
void addCheapestWayOn(Grid& grid, const Grid& next) {
    // Two passes of three, along the row and then down the column, give the least of the nine
    // cells around. At an edge the index falls back on the cell itself.
    Grid across{};
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const auto& line = next[row];
            across[row][column] =
                std::min({line[std::max(column - 1, 0)], line[column], line[std::min(column + 1, COLUMNS - 1)]});
        }
    }
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            grid[row][column] += std::min({across[std::max(row - 1, 0)][column], across[row][column],
                                           across[std::min(row + 1, ROWS - 1)][column]});
        }
    }
}

} // namespace

Point nextWaypoint(std::span<const Hazard> hazards, Point ship, Point goal) {
    if (std::ranges::none_of(hazards, &Hazard::isSolid)) return goal;
    std::vector<Grid> costs(STEPS, distancesTo(goal));
    // Backwards, because a step needs the finished costs of the one after it. Step 0 stands for
    // frame 5.
    for (int step = STEPS - 1; step >= 0; --step) {
        for (const Hazard& hazard : hazards) {
            if (hazard.isSolid) addCrashes(costs[step], hazard.after((step + 1) * FRAMES_A_STEP));
        }
        if (step + 1 < STEPS) addCheapestWayOn(costs[step], costs[step + 1]);
    }

    int column = std::clamp(static_cast<int>(std::lround(ship.x / CELL)) - 1, 0, COLUMNS - 1);
    int row = std::clamp(static_cast<int>(std::lround(ship.y / CELL)) - 1, 0, ROWS - 1);
    for (int step = 0; step < STEPS_TO_WAYPOINT; ++step) {
        const int fromColumn = column;
        const int fromRow = row;
        for (int r = std::max(fromRow - 1, 0); r <= std::min(fromRow + 1, ROWS - 1); ++r) {
            for (int c = std::max(fromColumn - 1, 0); c <= std::min(fromColumn + 1, COLUMNS - 1); ++c) {
                // Strictly less, so that on a tie the ship stays in its cell. The window is fixed
                // by fromRow and fromColumn while row and column follow the best.
                if (costs[step][r][c] < costs[step][row][column]) column = c, row = r;
            }
        }
    }
    const Point reached = centreOf(column, row);
    // Less than a cell away on both axes, the exact goal replaces the cell centre.
    return std::abs(reached.x - goal.x) < CELL && std::abs(reached.y - goal.y) < CELL ? goal : reached;
}

} // namespace ombrax::drive
