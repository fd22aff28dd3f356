/*
 * Maps each event class and enum value to one named signal, building the channels of a class in
 * one go at its first listen or send.
 */
#include "platform/dispatcher.hpp"

#include <algorithm>

namespace platform {

Dispatcher::Channel& Dispatcher::channel(const EventClass& eventClass, std::size_t name) {
    for (const auto& family : families_) {
        if (family->eventClass == &eventClass) return family->channels[name];
    }
    Family& family = *families_.emplace_back(std::make_unique<Family>(Family{&eventClass}));
    const std::string_view list = eventClass.constants;
    // For class `E` and constants "A, B" this makes "E.A", skips the comma and space, then makes
    // "E.B". The enum value is the index, so the constants must run from 0 without gaps.
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        std::string& full = family.channels.emplace_back().name;
        full.append(eventClass.name).append(".").append(list.substr(start, end - start));
        start = list.find_first_not_of(", ", end);
    }
    return family.channels[name];
}

void Dispatcher::deliver(Channel& channel, const void* event) {
    onSend.emit(channel.name);
    channel.signal.emit(event);
}

std::size_t Dispatcher::listenerCount() const {
    std::size_t count = 0;
    for (const auto& family : families_) {
        for (const Channel& channel : family->channels) count += channel.signal.listenerCount();
    }
    return count;
}

} // namespace platform
