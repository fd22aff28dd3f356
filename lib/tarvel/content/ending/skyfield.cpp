/*
 * Draws a moving sunset: a dimmed backdrop, clouds in perspective, and an additive picture over
 * them. The constructor lines the clouds up in depth; after that they move just when render() is
 * called. That call sorts them, steps them and inserts them again, so that the nearer ones cover
 * the farther ones.
 */
#include "lib/tarvel/content/ending/skyfield.hpp"

#include "lib/util/stringutil.hpp"
#include "lib/util/uniqueid.hpp"

#include <algorithm>

namespace ombrax {
namespace {

constexpr int CLOUD_COUNT = 80;
constexpr double CLOUD_SPACING = 20;
constexpr double FARTHEST = CLOUD_COUNT * CLOUD_SPACING;
// Must stay above -focalLength, where the perspective divisor is zero. At this limit the nearness
// is 200 / (-160 + 200) = 5.
constexpr double NEAREST = -160;
constexpr Point SKY_CENTER{5, -10};

void cloudInit(Image3D& cloud) {
    cloud.spdZ = 8;
}

void cloudCalc(Image3D& cloud) {
    cloud.z -= cloud.spdZ;
    if (cloud.z < NEAREST) {
        cloud.z = FARTHEST;
        cloud.alpha = 0;
    }
    cloud.alpha = std::min(1.0, cloud.alpha + 0.02);
}

} // namespace

SkyField::SkyField(const Toolkit& toolkit) {
    setScale(3);
    toolkit.addImage(*this, "asset/st3bg/sunset_bg1.jpg", 0.5, SKY_CENTER).alpha = 0.6;
    for (int i = 1; i <= CLOUD_COUNT; ++i) {
        const double across = toolkit.visual.spread(1, 800);
        const double down = toolkit.visual.between(70, 170);
        const std::string path = "asset/st3bg/sunset_cloud" + numberText(toolkit.visual.between(1, 6)) + ".png";
        clouds_.push_back(
            &add<Image3D>(toolkit.assets.picture(path), Point{across, down}, i * CLOUD_SPACING, cloudInit, cloudCalc));
    }
    overlay_ = &toolkit.addImage(*this, "asset/st3bg/sunset_bg2.jpg", 1, SKY_CENTER);
    overlay_->blendMode = BlendMode::Add;
    overlay_->alpha = 0.7;
}

void SkyField::render() {
    std::ranges::stable_sort(clouds_, std::greater{}, &Image3D::z);
    for (Image3D* cloud : clouds_) {
        cloud->render();
        insert(*cloud);
    }
    // Comes last, since the clouds just inserted would otherwise lie over it.
    insert(*overlay_);
}

} // namespace ombrax
