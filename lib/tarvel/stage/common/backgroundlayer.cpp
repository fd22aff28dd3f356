/*
 * Keeps a list of moving pictures and carries each along by its own share of the layer's step,
 * putting it back in line once it has passed its limit. Rows and single pictures end up in the
 * same list. Stage events hide the layer, which also halts its steps, show it again or retire it.
 */
#include "lib/tarvel/stage/common/backgroundlayer.hpp"

namespace ombrax {

BackgroundLayer::BackgroundLayer(World& layerWorld, std::string_view module, Point at)
    : GameObject(layerWorld, at), logger(layerWorld.log.create(module)) {}

void BackgroundLayer::addRow(const StripRow& row, const Wrap& wrap) {
    for (int i = 0; i < row.copies; ++i) {
        Image& picture = addImage(row.picture, 1, {row.first.x + i * row.spacing, row.first.y});
        picture.setSize(row.size.x > 0 ? row.size.x : picture.width(), row.size.y > 0 ? row.size.y : picture.height());
        picture.setReferencePoint(row.anchor);
        picture.alpha = row.alpha;
        // The row's shift is captured by value, as the strip outlives the StripRow.
        addStrip(picture, row.factor, row.wrapBelow, [wrap, adds = row.wrapAdds](Image& strip) {
            strip.x += adds;
            if (wrap) wrap(strip);
        });
    }
}

void BackgroundLayer::addStrip(Image& picture, double factor, double wrapBelow, Wrap wrap) {
    strips_.push_back({&picture, factor, wrapBelow, std::move(wrap)});
}

void BackgroundLayer::scrollStrips(double distance) {
    for (const Strip& strip : strips_) {
        // The test comes before the move: with a limit of -480 and a shift of 960, a strip at -481
        // goes to 479, then moves on. An empty wrap would throw here.
        if (strip.picture->x < strip.wrapBelow) strip.wrap(*strip.picture);
        strip.picture->x += strip.factor * distance;
    }
}

void BackgroundLayer::hearDawnEvents() {
    hear(StatusEvent::STAGE1_BG_PAUSE, StatusEvent::STAGE1_BG_RESUME, StatusEvent::STAGE1_BG_STOP);
}

void BackgroundLayer::hear(StatusEvent::Name pause, StatusEvent::Name resume, StatusEvent::Name stop) {
    listen(pause, [this] { show(false); });
    listen(resume, [this] { show(true); });
    listen(stop, [this] { destroySelf(); });
}

void BackgroundLayer::destroySelf() {
    logger.info("destroySelf");
    // Removal is left to the sweep, which finds the layer out here.
    x = -100;
}

void BackgroundLayer::show(bool isShown) {
    logger.info(isShown ? "resume" : "pause");
    isVisible = isShown;
}

} // namespace ombrax
