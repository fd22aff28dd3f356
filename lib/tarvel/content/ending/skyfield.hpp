// The sunset behind the staff roll, with clouds that fly toward the viewer.
#pragma once

#include "lib/tarvel/content/ending/image3d.hpp"

namespace ombrax {

class SkyField final : public Group {
public:
    explicit SkyField(const Toolkit& toolkit);

    void render();

private:
    std::vector<Image3D*> clouds_;
    Image* overlay_ = nullptr;
};

} // namespace ombrax
