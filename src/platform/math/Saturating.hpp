#pragma once
// Counts and sums that stop at their type's limit instead of wrapping: a
// save edited to INT_MAX flowers stays at INT_MAX, never turns negative (and
// signed overflow is undefined behaviour besides).

#include <concepts>
#include <limits>
#include <type_traits>

namespace platform {

template <std::integral T>
constexpr T saturatingAdd(T a, T b)
{
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// target += delta, saturating; true when it stopped at the limit.
template <std::integral T>
constexpr bool addSaturating(T& target, std::type_identity_t<T> delta)
{
    if (!__builtin_add_overflow(target, delta, &target)) return false;
    target = delta > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return true;
}

} // namespace platform
