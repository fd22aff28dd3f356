// Shows whether a core that is part of a clip can be hurt: its lights come up as it opens and die as it shuts.
#pragma once

#include "lib/flash/timelineclip.hpp"
#include "lib/util/mathutil.hpp"

namespace ombrax {

class CoreLight {
public:
    // Once after each render of the clip.
    void shine(TimelineClip& clip, std::initializer_list<std::string_view> lights, bool isOpen) {
        easeToward(level_, isOpen ? 1 : 0, 6);
        for (const std::string_view light : lights) clip.part(light).alpha *= level_;
    }

    // For a core that can no longer be hurt: dark at once, and from then on until it opens again.
    void shut(TimelineClip& clip, std::initializer_list<std::string_view> lights) {
        level_ = 0;
        for (const std::string_view light : lights) clip.part(light).alpha = 0;
    }

private:
    double level_ = 0;
};

} // namespace ombrax
