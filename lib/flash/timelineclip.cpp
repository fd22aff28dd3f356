#include "lib/flash/timelineclip.hpp"

#include "lib/util/log.hpp"
#include "lib/util/mathutil.hpp"
#include "lib/util/uniqueid.hpp"

#include <algorithm>

namespace ombrax {

TimelineClip::TimelineClip(const Toolkit& toolkit, const MotionTable& table)
    : id(toolkit.ids.getUniqueID()), toolkit_(toolkit), table_(table) {
    trace("new");
    insert(animations_);
    animations_.setPosition({-table.movieWidth / 2, -table.movieHeight / 2});
    if (table.movieBg) animations_.add<Rect>(Box{0, 0, table.movieWidth, table.movieHeight}, table.movieBgColor);
    items_.reserve(table.parts.size());
    for (const MotionPart& part : table.parts) {
        Image& item = toolkit.addImage(animations_, part.asset);
        item.blendMode = part.blendmode;
        item.setReferencePoint(part.ref);
        items_.push_back(&item);
    }
    if (table.buttonMode) {
        animations_.onTap = [this](const TouchEvent&) {
            trace("tap");
            toolkit_.dispatcher.send(ClipEvent{ClipEvent::TAP, this});
            return true;
        };
    }
    render();
    if (table.defaultPlay) play();
}

void TimelineClip::render() {
    show();
    currentFrameDec_ += speed_ * (table_.frameRate / 60.0);
    if (roopEnd_ != NONE && currentFrameDec_ == roopEnd_) {
        currentFrameDec_ = roopStart_;
    } else if (currentFrame_ == stopFrame_) {
        speed_ = 0;
        complete();
    } else if (currentFrameDec_ > table_.totalFrames || currentFrameDec_ < 1) {
        if (!table_.loop) return complete();
        currentFrameDec_ = currentFrameDec_ < 1 ? table_.totalFrames : 1;
    }
}

void TimelineClip::show() {
    currentFrame_ = static_cast<int>(std::clamp<double>(roundHalfUp(currentFrameDec_), 1, table_.totalFrames));
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Pose& pose = table_.pose(i, currentFrame_);
        Image& item = *items_[i];
        item.isVisible = pose.isVisible;
        item.setPosition({pose.x, pose.y});
        item.rotation = pose.rotation;
        item.setScale(pose.xScale, pose.yScale);
        item.alpha = pose.alpha;
    }
}

void TimelineClip::complete() {
    stepping_.cancel();
    if (std::exchange(latestDispatchFrame_, currentFrame_) == currentFrame_) return;
    trace("complete");
    if (table_.autoRemove) removeSelf();
    toolkit_.dispatcher.send(ClipEvent{ClipEvent::COMPLETE, this});
}

void TimelineClip::start(std::string_view operation, int speed) {
    trace(operation);
    roopCancel();
    speed_ = speed;
    stopFrame_ = NONE;
    if (table_.autoRender) stepping_ = toolkit_.scheduler.enterFrame.listen([this] { render(); });
}

void TimelineClip::stop() {
    trace("stop");
    roopCancel();
    stepping_.cancel();
    speed_ = 0;
}

void TimelineClip::gotoAndStop(FrameRef frame) {
    stop();
    currentFrameDec_ = frame.in(table_);
    render();
}

void TimelineClip::gotoAndPlay(FrameRef frame) {
    currentFrameDec_ = frame.in(table_);
    start("gotoAndPlay", +1);
}

void TimelineClip::gotoAndReverse(FrameRef frame) {
    currentFrameDec_ = frame.in(table_);
    start("gotoAndReverse", -1);
}

void TimelineClip::move(FrameRef stopAt, std::optional<FrameRef> startAt) {
    const int stopFrame = stopAt.in(table_);
    if (startAt) currentFrameDec_ = startAt->in(table_);
    start("move", stopFrame > currentFrameDec_ ? +1 : -1);
    stopFrame_ = stopFrame;
}

void TimelineClip::roopSetup(FrameRef first, FrameRef end) {
    start("roopSetup", +1);
    roopStart_ = first.in(table_);
    roopEnd_ = end.in(table_);
    currentFrameDec_ = roopStart_;
}

void TimelineClip::trace(std::string_view operation) const {
    toolkit_.log.create("lib.flash.timelineclip").debug(table_.filename, " id: ", id, " ", operation);
}

} // namespace ombrax
