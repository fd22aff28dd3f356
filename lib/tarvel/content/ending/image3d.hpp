// A picture at a point in space, seen in perspective.
#pragma once

#include "lib/util/toolkit.hpp"

namespace ombrax {

class Image3D final : public Image {
public:
    using Step = void (*)(Image3D&);

    static constexpr double focalLength = 200;

    // Takes its first step at once.
    Image3D(const platform::Picture& picture, Point at, double depth, Step initFunc, Step renderFunc)
        : Image(picture), point(at), z(depth), renderFunc_(renderFunc) {
        initFunc(*this);
        render();
    }

    Point point;
    double z;
    double spdZ = 0;

    void render() {
        renderFunc_(*this);
        const double nearness = focalLength / (z + focalLength);
        setPosition({point.x * nearness, point.y * nearness});
        setScale(nearness / 1.2, 2 * nearness / 1.2);
    }

private:
    Step renderFunc_;
};

} // namespace ombrax
