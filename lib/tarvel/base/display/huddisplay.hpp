// The HUD's five displays. Each redraws from the status's events and reads nothing else.
#pragma once

#include "lib/control/numberlabel.hpp"
#include "lib/tarvel/event/statusevent.hpp"
#include "lib/util/log.hpp"

namespace ombrax {

class HudDisplay : public Group {
public:
    ~HudDisplay() override { logger_.info("destroy()"); }

protected:
    HudDisplay(const Toolkit& toolkit, std::string_view path, Point at);

    // At half scale, by its top-left corner.
    Image& addImage(std::string_view path, Point at);
    // The listener is given the event's value.
    void listen(StatusEvent::Name name, std::function<void(double)> listener);

    const Toolkit& toolkit;

private:
    Logger logger_;
    std::vector<Handle> listeners_;
};

struct ScoreDisplay final : HudDisplay {
    explicit ScoreDisplay(const Toolkit& toolkit);
};

struct RateDisplay final : HudDisplay {
    explicit RateDisplay(const Toolkit& toolkit);
};

struct RemainDisplay final : HudDisplay {
    explicit RemainDisplay(const Toolkit& toolkit);
};

struct LifeDisplay final : HudDisplay {
    explicit LifeDisplay(const Toolkit& toolkit);
};

class BoostDisplay final : public HudDisplay {
public:
    explicit BoostDisplay(const Toolkit& toolkit);

private:
    void step();
    void flash();

    Image* bar_;
    Image* warning_;
    Image* flash_;
    double target_ = 0; // the bar's x scale
    Handle stepping_;
    Handle flashing_;
};

} // namespace ombrax
