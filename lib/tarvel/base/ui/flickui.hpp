// The touch controller: a finger anywhere steers by its movement, three buttons pause, boost and shoot, and in
// key-layout mode the buttons and the game screen can be rearranged.
#pragma once

#include "lib/control/button.hpp"
#include "lib/tarvel/base/ui/gamescreenresizer.hpp"
#include "lib/tarvel/base/world.hpp"
#include "lib/util/log.hpp"

namespace ombrax {

// Where another touch controller differs from the game's.
struct FlickRules {
    bool ignoresOtherFingers = false;
    bool dropsJumps = true; // two fingers that move in turn look like one that jumps
    bool fadesHiddenShootButton = true;
};

class FlickUI : public Group {
public:
    // Input is off until `start`.
    explicit FlickUI(const World& world, FlickRules rules = {});
    ~FlickUI() override;

    void start();
    // Also ends key-layout mode, saving the layout.
    void pause();
    [[nodiscard]] bool isKeyLayout() const { return resizer_ != nullptr; }

private:
    Button& makeButton(std::string_view image);
    void wireButtons();
    void applyLayout();
    void placePowerupButton();
    void steer(const TouchEvent& event);
    void releasePowerup();
    void releaseShoot();
    void removeTouchID();
    void keyLayout();
    void keyLayoutComplete();

    const World& world_;
    const FlickRules rules_;
    Logger logger_;
    std::vector<int> tracked_; // the steering finger, which the buttons let pass
    Button& shootButton_;
    Button& powerupButton_;
    Button& pauseButton_;
    std::unique_ptr<GameScreenResizer> resizer_;
    Point last_;
    Point step_;
    std::vector<Handle> listeners_;
    Handle steering_; // active while input is on
    Handle onStageClear_;
};

} // namespace ombrax
