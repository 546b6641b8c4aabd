// Which pairs of colliders touch, from one sub-step to the next. Pairs are kept sorted by collider
// number (fixed when the world is built from the scene), so events come in a fixed order and a
// replayed script sees the same ones. The vectors keep their capacity: a warm step allocates nothing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace cd {

class ContactPairs {
  public:
    static uint64_t Key(uint32_t a, uint32_t b) {
        if (a > b) std::swap(a, b);
        return (static_cast<uint64_t>(a) << 32) | b;
    }
    static uint32_t First(uint64_t key) { return static_cast<uint32_t>(key >> 32); }
    static uint32_t Second(uint64_t key) { return static_cast<uint32_t>(key); }

    /// Room for `pairs` touching pairs in a sub-step, so that a busy moment does not grow the lists.
    void Reserve(size_t pairs) {
        previous_.reserve(pairs);
        current_.reserve(pairs);
    }

    /// A pair found touching in this sub-step (any number of times).
    void Add(uint32_t a, uint32_t b) { current_.push_back(Key(a, b)); }

    /// Ends the sub-step: `began` gets the pairs that touch now and did not before, `ended` those that
    /// touched before and do not now, both in order.
    void Compare(std::vector<uint64_t>* began, std::vector<uint64_t>* ended) {
        std::sort(current_.begin(), current_.end());
        current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
        began->clear();
        ended->clear();
        std::set_difference(current_.begin(), current_.end(), previous_.begin(), previous_.end(),
                            std::back_inserter(*began));
        std::set_difference(previous_.begin(), previous_.end(), current_.begin(), current_.end(),
                            std::back_inserter(*ended));
        previous_.swap(current_);
        current_.clear();
    }

    /// Drops, without an event, every pair for which `gone(colliderNumber)` holds for either side.
    template <class Pred>
    void Forget(Pred gone) {
        std::erase_if(previous_, [&](uint64_t key) { return gone(First(key)) || gone(Second(key)); });
    }

    bool Touching(uint32_t a, uint32_t b) const {
        return std::binary_search(previous_.begin(), previous_.end(), Key(a, b));
    }

  private:
    std::vector<uint64_t> previous_;
    std::vector<uint64_t> current_;
};

}  // namespace cd
