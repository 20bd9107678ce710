#pragma once
// Engine-internal: the world's per-type component lists. For each component
// type a system walks (renderers, cameras, canvases, bodies), the components
// of that type that are enabled on active objects, in creation order. The
// world lists a component when it becomes enabled on an active object and
// unlists it when it is disabled, deactivated or destroyed, so a system walks
// its own short list instead of casting every behaviour of the world.
//
// A list is made the first time its type is asked for (one pass over the live
// behaviours); from then on it is kept up to date. Which lists a class belongs
// to is found once per class and remembered.

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

class Behaviour;

namespace detail {
int nextComponentListId();
template <class T>
int componentListId()
{
    static const int id = nextComponentListId();
    return id;
}
} // namespace detail

class ComponentLists {
public:
    struct Entry {
        Behaviour* behaviour;
        void* typed;  // the same component as the list's type
        std::uint64_t order;
    };
    using Cast = void* (*)(Behaviour&);

    // The list of type T; `live` fills it when it is asked for the first time.
    template <class T>
    const std::vector<Entry>& list(const std::vector<Behaviour*>& live)
    {
        return listFor(detail::componentListId<T>(), [](Behaviour& b) -> void* { return dynamic_cast<T*>(&b); }, live);
    }
    // `b` became enabled on an active object / stopped being so.
    void listed(Behaviour& b);
    void unlisted(Behaviour& b);

private:
    struct List {
        Cast cast;
        std::vector<Entry> entries;
    };
    enum class Member : signed char { Unknown, No, Yes };

    const std::vector<Entry>& listFor(int id, Cast cast, const std::vector<Behaviour*>& live);
    std::vector<Member>& membership(const Behaviour& b);
    static void insert(List& list, Behaviour& b, void* typed);

    std::vector<std::unique_ptr<List>> lists_;  // by list id; null until asked for
    std::unordered_map<std::type_index, std::vector<Member>> members_;  // by dynamic type
};

// A typed view of one list, walked as T*. Enabling, disabling, adding or
// destroying components of type T during the walk invalidates it: copy it
// first (toVector()) when the walk calls hooks that may do so.
template <class T>
class ComponentView {
public:
    using Entries = std::vector<ComponentLists::Entry>;
    class iterator {
    public:
        explicit iterator(Entries::const_iterator at) : at_(at) {}
        T* operator*() const { return static_cast<T*>(at_->typed); }
        iterator& operator++()
        {
            ++at_;
            return *this;
        }
        bool operator==(const iterator& other) const = default;

    private:
        Entries::const_iterator at_;
    };

    explicit ComponentView(const Entries& entries) : entries_(&entries) {}
    iterator begin() const { return iterator(entries_->begin()); }
    iterator end() const { return iterator(entries_->end()); }
    std::size_t size() const { return entries_->size(); }
    bool empty() const { return entries_->empty(); }
    // f(T& component, Behaviour& sameComponent): for interface types (a
    // Drawable) that are not themselves behaviours.
    template <class F>
    void forEach(F&& f) const
    {
        for (const auto& e : *entries_) f(*static_cast<T*>(e.typed), *e.behaviour);
    }
    std::vector<T*> toVector() const
    {
        std::vector<T*> out;
        out.reserve(size());
        for (T* t : *this) out.push_back(t);
        return out;
    }

private:
    const Entries* entries_;
};

} // namespace platform
