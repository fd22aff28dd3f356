// Named key-value boxes that outlast the run.
#pragma once

#include "platform/signal.hpp"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace platform {

class Storage {
public:
    virtual ~Storage() = default;

    // A JSON object; empty when the box was never saved. One that cannot be read, or is far larger than anything
    // that the application saves, is set aside and reads as empty.
    virtual nlohmann::json load(std::string_view box) = 0;
    // All or nothing: after a failure the previous save is whole, and `onSaveFailed` hears of it.
    bool save(std::string_view box, const nlohmann::json& contents) {
        if (store(box, contents)) return true;
        onSaveFailed.emit();
        return false;
    }
    // Whether a save could be made now. Tries one that leaves nothing behind.
    [[nodiscard]] virtual bool canSave() = 0;
    // Where the boxes are kept, in words for the player.
    [[nodiscard]] virtual std::string place() const = 0;

    Signal<> onSaveFailed;

private:
    virtual bool store(std::string_view box, const nlohmann::json& contents) = 0;
};

} // namespace platform
