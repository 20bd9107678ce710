#pragma once
// A checked handle to a scene object or a behaviour. It knows when its target
// has been destroyed (after the end of the frame that destroyed it) and then
// reads as empty. Anything kept across frames or across a co_await is held by
// a Ref, never by a raw pointer.

#include <memory>

namespace platform {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& target) : target_(target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : target_(other.weak()) {}

    // The target, or nullptr once it has been destroyed.
    T* get() const { return target_.lock().get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !target_.expired(); }

    void reset() { target_.reset(); }
    const std::weak_ptr<T>& weak() const { return target_; }

    friend bool operator==(const Ref& a, const Ref& b)
    {
        return !a.target_.owner_before(b.target_) && !b.target_.owner_before(a.target_);
    }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    std::weak_ptr<T> target_;
};

} // namespace platform
