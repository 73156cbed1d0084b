#pragma once

#include <array>
#include <cstddef>

#include "base/Failure.h"

// An array declared with upper bounds 0..Upper for each dimension, as the
// records declare them. Every index is checked: outside its bounds the access
// raises failure 9 (Subscript out of range), so no file value can reach
// memory outside the record.
template <typename T, int... Upper>
class BoundedArray {
    static_assert(sizeof...(Upper) > 0);
    static_assert(((Upper >= 0) && ...));

public:
    template <typename... Index>
    T& operator()(Index... index) {
        return cells_[Offset(static_cast<long long>(index)...)];
    }
    template <typename... Index>
    const T& operator()(Index... index) const {
        return cells_[Offset(static_cast<long long>(index)...)];
    }

    template <typename... Index>
    static bool InBounds(Index... index) {
        static_assert(sizeof...(Index) == sizeof...(Upper));
        return ((static_cast<long long>(index) >= 0 && static_cast<long long>(index) <= Upper) &&
                ...);
    }

    void Fill(const T& value) { cells_.fill(value); }

private:
    static constexpr std::size_t kCount = ((static_cast<std::size_t>(Upper) + 1) * ...);

    template <typename... Index>
    static std::size_t Offset(Index... index) {
        static_assert(sizeof...(Index) == sizeof...(Upper), "wrong number of indexes");
        std::size_t offset = 0;
        bool inBounds = true;
        ((inBounds = inBounds && index >= 0 && index <= Upper,
          offset =
              offset * (static_cast<std::size_t>(Upper) + 1) + static_cast<std::size_t>(index)),
         ...);
        if (!inBounds) {
            RaiseSubscriptOutOfRange();
        }
        return offset;
    }

    std::array<T, kCount> cells_{};
};
