#pragma once
// A value kept obscured in memory, so that a memory scanner or editor looking for the plain
// number (a score, a count of hearts) does not find it. This is a speed bump, not security:
// the value is XORed with a random per-instance key that changes on every write.
// Reads give the plain value back; copies carry the same obscured bytes.

#include <concepts>
#include <cstdint>

namespace platform {

// A fresh, non-zero random key (per-thread generator seeded from the OS).
std::uint64_t protectedKey();

template <class T>
    requires std::same_as<T, int> || std::same_as<T, std::int64_t> || std::same_as<T, bool>
class Protected {
public:
    Protected(T value = T{}) { set(value); }

    T get() const { return fromBits(masked_ ^ key_); }
    operator T() const { return get(); }

    void set(T value)
    {
        key_ = protectedKey();
        masked_ = toBits(value) ^ key_;
    }
    Protected& operator=(T value)
    {
        set(value);
        return *this;
    }

private:
    static std::uint64_t toBits(T value)
    {
        if constexpr (std::same_as<T, bool>) return value ? 1 : 0;
        else return static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
    }
    static T fromBits(std::uint64_t bits)
    {
        if constexpr (std::same_as<T, bool>) return bits != 0;
        else return static_cast<T>(static_cast<std::int64_t>(bits));
    }

    std::uint64_t key_ = 0;
    std::uint64_t masked_ = 0;
};

} // namespace platform
