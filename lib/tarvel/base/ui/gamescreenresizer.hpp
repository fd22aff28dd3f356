// A shade over the game screen in key-layout mode: one finger drags it, two scale it, and the game screen follows.
#pragma once

#include "lib/util/toolkit.hpp"

#include <map>
#include <optional>

namespace ombrax {

class GameScreenResizer final : public Group {
public:
    explicit GameScreenResizer(const Toolkit& toolkit);
    ~GameScreenResizer() override;

private:
    struct Pinch {
        double distance;
        double scale;
    };

    void began(int finger, Point at);
    void moved(int finger, Point at);
    void lifted(int finger);
    [[nodiscard]] std::optional<double> distanceToAnother(int finger, Point at) const;
    void apply() const;

    const Toolkit& toolkit_;
    std::map<int, Point> fingers_;
    Point grab_;
    std::optional<Pinch> pinch_; // as it stood when the second finger came down
};

} // namespace ombrax
