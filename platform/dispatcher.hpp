// The application-wide dispatcher: an event reaches every listener of its name inside the send.
#pragma once

#include "platform/signal.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

// Makes a struct an event class. Its first field is `Name name`, and `Class::X` is known as "Class.X".
#define EVENT_NAMES(Class, ...)                                                                                        \
    enum Name : std::uint8_t { __VA_ARGS__ };                                                                          \
    static constexpr ::platform::EventClass eventClass{#Class, #__VA_ARGS__};                                          \
    friend Class eventOf(Name)

namespace platform {

struct EventClass {
    std::string_view name;
    std::string_view constants; // separated by commas
};

template <class Name>
using EventOf = decltype(eventOf(std::declval<Name>()));

class Dispatcher {
public:
    // Hears the full name of every event, ahead of its listeners.
    Signal<const std::string&> onSend;

    // The listener takes the event, or nothing.
    template <class Name, class Listener>
    Handle listen(Name name, Listener listener) {
        using Event = EventOf<Name>;
        return channel(Event::eventClass, name).signal.listen([listener]([[maybe_unused]] const void* event) mutable {
            if constexpr (std::is_invocable_v<Listener>) {
                listener();
            } else {
                listener(*static_cast<const Event*>(event));
            }
        });
    }

    template <class Event>
    requires std::is_class_v<Event>
    void send(const Event& event) { deliver(channel(Event::eventClass, event.name), &event); }

    // An event that carries only its name.
    template <class Name>
    requires std::is_enum_v<Name>
    void send(Name name) { send(EventOf<Name>{name}); }

    [[nodiscard]] std::size_t listenerCount() const;

private:
    struct Channel {
        std::string name;
        Signal<const void*> signal;
    };
    struct Family {
        const EventClass* eventClass;
        std::vector<Channel> channels; // never resized, so a channel stays where it is
    };

    Channel& channel(const EventClass& eventClass, std::size_t name);
    void deliver(Channel& channel, const void* event);

    std::vector<std::unique_ptr<Family>> families_;
};

} // namespace platform
