#pragma once
// A log that keeps its last entries only, for the simulator's records of
// frames and chips: a long session stays flat in memory.
#include <cstddef>
#include <deque>
#include <utility>

namespace sim {

template <class T>
class BoundedLog {
public:
    explicit BoundedLog(size_t capacity) : capacity_(capacity) {}
    void push_back(T item) {
        if (items_.size() == capacity_) items_.pop_front();
        items_.push_back(std::move(item));
    }
    void clear() { items_.clear(); }
    bool empty() const { return items_.empty(); }
    size_t size() const { return items_.size(); }
    size_t capacity() const { return capacity_; }
    const T& operator[](size_t i) const { return items_[i]; }
    const T& front() const { return items_.front(); }
    const T& back() const { return items_.back(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    auto rbegin() const { return items_.rbegin(); }
    auto rend() const { return items_.rend(); }

private:
    size_t capacity_;
    std::deque<T> items_;
};

} // namespace sim
