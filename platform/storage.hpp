// Named key-value boxes that outlast the run.
#pragma once

#include "platform/signal.hpp"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// A file of the storage's place that could not be read.
struct Unreadable {
    std::string name;   // as the player sees it in the place, "savedData.json"
    std::string keptAs; // the name it was set aside under; empty when it was left where it is, untouched
    std::string why;    // when it was left: what kept it from being opened, as "Permission denied"
};

class Storage {
public:
    virtual ~Storage() = default;

    // A JSON object; empty when the box was never saved. One that cannot be read, or is far larger than anything
    // that the application saves, is set aside and reads as empty. One that cannot even be opened is left where it
    // is and reads as empty, and nothing is saved over it.
    virtual nlohmann::json load(std::string_view box) = 0;
    // All or nothing: after a failure the previous save is whole, and `onSaveFailed` hears of it. A box that was
    // left where it was is not saved, and that failure is not heard: the player has been told of it.
    bool save(std::string_view box, const nlohmann::json& contents) {
        if (isLeftAlone(box)) return false;
        if (store(box, contents)) return true;
        onSaveFailed.emit();
        return false;
    }
    // Whether a save could be made now. Tries one that leaves nothing behind.
    [[nodiscard]] virtual bool canSave() = 0;
    // Where the boxes are kept, in words for the player.
    [[nodiscard]] virtual std::string place() const = 0;

    // What could not be read since the start, boxes and other files of the place alike, in the order found.
    [[nodiscard]] const std::vector<Unreadable>& unreadable() const { return unreadable_; }
    // Also for the files that others keep in the place.
    void tellUnreadable(Unreadable file) { unreadable_.push_back(std::move(file)); }

    Signal<> onSaveFailed;

private:
    virtual bool store(std::string_view box, const nlohmann::json& contents) = 0;
    [[nodiscard]] virtual bool isLeftAlone(std::string_view /*box*/) const { return false; }

    std::vector<Unreadable> unreadable_;
};

} // namespace platform
