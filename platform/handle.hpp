// Lifetimes: the handle that keeps a listener, timer, tween or request alive, and weak references to objects.
#pragma once

#include <memory>
#include <utility>

namespace platform {

// The part of a registration that its source keeps. The source drops it once `live` is false.
struct Registration {
    bool live = true;
};

// Cancels its registration when it dies or is assigned to. The source may die first.
class [[nodiscard]] Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Registration> registration) : registration_(std::move(registration)) {}
    Handle(Handle&&) noexcept = default;
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            cancel();
            registration_ = std::move(other.registration_);
        }
        return *this;
    }
    ~Handle() { cancel(); }

    void cancel() noexcept {
        if (const auto registration = registration_.lock()) registration->live = false;
        registration_.reset();
    }

    // False once it was cancelled or has run its course.
    [[nodiscard]] bool active() const noexcept {
        const auto registration = registration_.lock();
        return registration && registration->live;
    }

private:
    std::weak_ptr<Registration> registration_;
};

// Base of anything that a Weak can point at. Costs nothing until the first Weak is taken.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    ~Tracked() = default;

    // Empties every Weak taken so far, ahead of the destructor.
    void expire() noexcept { token_.reset(); }

private:
    template <class T>
    friend class Weak;

    [[nodiscard]] std::weak_ptr<void> token() const {
        if (!token_) token_ = std::make_shared<char>();
        return token_;
    }

    mutable std::shared_ptr<void> token_;
};

// A pointer that reads as empty once its target has expired or died.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T& target) : target_(&target), token_(static_cast<const Tracked&>(target).token()) {}

    [[nodiscard]] T* get() const noexcept { return token_.expired() ? nullptr : target_; }
    explicit operator bool() const noexcept { return !token_.expired(); }
    T* operator->() const noexcept { return get(); }
    T& operator*() const noexcept { return *get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> token_;
};

} // namespace platform
