// A list of game objects that stays sound while objects are added to it or destroyed in the middle of a walk.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace ombrax {

// A destroyed object keeps its place, unseen by walks, until `collect`. `T::prefetch` asks the processor for what a
// walk reads of an object, a few objects ahead: a crowd of bullets outgrows the caches, and lies wherever the heap put
// it.
template <class T>
class ObjectList {
    using Objects = std::vector<std::unique_ptr<T>>;

public:
    // Visits the objects that the list held when the walk began and that are still in play when their turn comes.
    template <int Step>
    class Walk {
        // In objects: about as many as a walk visits while one line comes from memory.
        static constexpr std::ptrdiff_t PREFETCH_DISTANCE = 16;

    public:
        struct End {};

        explicit Walk(const Objects& objects)
            : objects_(&objects), index_(Step > 0 ? -1 : std::ssize(objects)),
              end_(Step > 0 ? std::ssize(objects) : -1) {
            ++*this;
        }

        [[nodiscard]] Walk begin() const { return *this; }
        [[nodiscard]] End end() const { return {}; }
        bool operator!=(End) const { return index_ != end_; }
        T& operator*() const { return *(*objects_)[static_cast<std::size_t>(index_)]; }
        Walk& operator++() {
            do {
                index_ += Step;
                const std::ptrdiff_t ahead = index_ + Step * PREFETCH_DISTANCE;
                if (ahead >= 0 && ahead < std::ssize(*objects_))
                    (*objects_)[static_cast<std::size_t>(ahead)]->prefetch();
            } while (index_ != end_ && (**this).isDestroyed());
            return *this;
        }

    private:
        const Objects* objects_;
        std::ptrdiff_t index_;
        std::ptrdiff_t end_;
    };

    [[nodiscard]] Walk<+1> firstToLast() const { return Walk<+1>(objects_); }
    [[nodiscard]] Walk<-1> lastFirst() const { return Walk<-1>(objects_); }

    T& add(std::unique_ptr<T> object) { return *objects_.emplace_back(std::move(object)); }

    [[nodiscard]] int size() const {
        return static_cast<int>(std::ranges::count_if(objects_, [](const auto& o) { return !o->isDestroyed(); }));
    }

    void destroyAll() {
        for (T& object : lastFirst()) object.destroy();
    }

    // Frees what was destroyed. Never during a walk.
    void collect() {
        std::erase_if(objects_, [](const auto& object) { return object->isDestroyed(); });
    }

private:
    Objects objects_;
};

} // namespace ombrax
