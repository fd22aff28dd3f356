// What the background layers share: the strip scroller, and the answers to the stage's events.
#pragma once

#include "lib/tarvel/base/gameobject.hpp"

namespace ombrax {

// How far a sky reaches above and below the field, so that a shake of the screen bares nothing.
inline constexpr double SKY_OVERHANG = 8;

// Copies of one picture side by side, in the layer's own units.
struct StripRow {
    std::string_view picture;
    Point size; // 0 keeps the picture's own width or height
    int copies = 1;
    double spacing = 0;
    Point first;
    ReferencePoint anchor = ReferencePoint::TopLeft;
    double alpha = 1;
    double factor = 1; // of the step that the layer scrolls by
    double wrapBelow = 0;
    double wrapAdds = 0;
};

// Has no width, so the sweep leaves it alone until `destroySelf` moves it away.
class BackgroundLayer : public GameObject {
public:
    void render(Scroll scroll) final {
        if (isVisible) step(scroll);
    }

protected:
    using Wrap = std::function<void(Image&)>;

    // `module` names it in the log.
    BackgroundLayer(World& world, std::string_view module, Point at = {});

    // By default the rows' factors are their speeds, whatever the stage's scroll is.
    virtual void step(Scroll /*scroll*/) { scrollStrips(-1); }

    // `wrap`, if given, runs on a strip after the row's own wrap has moved it.
    void addRow(const StripRow& row, const Wrap& wrap = {});
    // Makes a strip of a picture that the layer already shows.
    void addStrip(Image& picture, double factor, double wrapBelow, Wrap wrap);
    // Wraps each strip that has left, then moves it by its share of the step.
    void scrollStrips(double distance);

    void hearDawnEvents();
    void hear(StatusEvent::Name pause, StatusEvent::Name resume, StatusEvent::Name stop);
    void destroySelf();

    const Logger logger;

private:
    struct Strip {
        Image* picture;
        double factor;
        double wrapBelow;
        Wrap wrap;
    };

    void show(bool isShown);

    std::vector<Strip> strips_;
};

} // namespace ombrax
