#pragma once
// A log that keeps its last entries only, for the simulator's records of
// frames and chips: a long session stays flat in memory.
//
// The entries' storage is made at the first record: a deque makes its first
// block as it is built, which for a log of 64 KiB chip images is one whole image
// for a log that may never be used.
#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

namespace sim {

template <class T>
class BoundedLog {
public:
    explicit BoundedLog(size_t capacity) : capacity_(capacity) {}
    void push_back(T item) {
        if (!items_) items_.emplace();
        if (items_->size() == capacity_) items_->pop_front();
        items_->push_back(std::move(item));
    }
    void clear() {
        if (items_) items_->clear();
    }
    bool empty() const { return !items_ || items_->empty(); }
    size_t size() const { return items_ ? items_->size() : 0; }
    size_t capacity() const { return capacity_; }
    const T& operator[](size_t i) const { return items()[i]; }
    const T& front() const { return items().front(); }
    const T& back() const { return items().back(); }
    auto begin() const { return items().cbegin(); }
    auto end() const { return items().cend(); }
    auto rbegin() const { return items().crbegin(); }
    auto rend() const { return items().crend(); }

private:
    // Reads never make the storage: a log with none reads as one shared empty deque.
    const std::deque<T>& items() const {
        if (items_) return *items_;
        static const std::deque<T> none;
        return none;
    }

    size_t capacity_;
    std::optional<std::deque<T>> items_;
};

} // namespace sim
