/*
 * Keeps one list per requested component type, sorted by creation order. listFor builds a list
 * from the live behaviours on first request; after that listed and unlisted edit it as components
 * come and go. Both share a per-class memory of which lists apply, which spares casts for lists a
 * class is known not to belong to.
 */
#include "platform/scene/ComponentLists.hpp"

#include "platform/scene/Behaviour.hpp"

#include <algorithm>

namespace platform {

namespace detail {
// One counter serves the whole process, so a type has the same id in every ComponentLists.
int nextComponentListId()
{
    static int next = 0;
    return next++;
}
} // namespace detail

const std::vector<ComponentLists::Entry>& ComponentLists::listFor(int id, Cast cast, const std::vector<Behaviour*>& live)
{
    if (lists_.size() <= static_cast<std::size_t>(id)) lists_.resize(id + 1);
    auto& slot = lists_[id];
    if (!slot) {
        // Each List has its own allocation, so references to its entries survive when lists_
        // grows.
        slot = std::make_unique<List>(List{cast, {}});
        for (Behaviour* b : live) {
            // `live` may contain null places, and behaviours not currently enabled on an active
            // object stay out.
            if (!b || !b->inLists_) continue;
            if (void* typed = cast(*b)) slot->entries.push_back({b, typed, b->order_});
        }
        // insert and unlisted search by order and rely on this sorting.
        std::ranges::sort(slot->entries, {}, &Entry::order);
    }
    return slot->entries;
}

std::vector<ComponentLists::Member>& ComponentLists::membership(const Behaviour& b)
{
    auto& known = members_[std::type_index(typeid(b))];
    // Lists made since this class was last seen start as Unknown: with two known and a third
    // added, only the third needs finding out.
    if (known.size() < lists_.size()) known.resize(lists_.size(), Member::Unknown);
    return known;
}

void ComponentLists::insert(List& list, Behaviour& b, void* typed)
{
    // Nearly always the newest, so this is an append.
    auto at = std::ranges::upper_bound(list.entries, b.order_, {}, &Entry::order);
    list.entries.insert(at, {&b, typed, b.order_});
}

void ComponentLists::listed(Behaviour& b)
{
    // A second call would insert the same component twice.
    if (b.inLists_) return;
    b.inLists_ = true;
    auto& known = membership(b);
    for (std::size_t id = 0; id < lists_.size(); ++id) {
        List* list = lists_[id].get();
        if (!list || known[id] == Member::No) continue;
        // Needed even for a known Yes, since the typed pointer differs for each object.
        void* typed = list->cast(b);
        known[id] = typed ? Member::Yes : Member::No;
        if (typed) insert(*list, b, typed);
    }
}

void ComponentLists::unlisted(Behaviour& b)
{
    if (!b.inLists_) return;
    b.inLists_ = false;
    auto& known = membership(b);
    for (std::size_t id = 0; id < lists_.size(); ++id) {
        List* list = lists_[id].get();
        if (!list || known[id] == Member::No) continue;
        // Still Unknown when listFor made the list after `b` was listed, as it does not record
        // membership.
        if (known[id] == Member::Unknown) known[id] = list->cast(b) ? Member::Yes : Member::No;
        if (known[id] == Member::No) continue;
        auto at = std::ranges::lower_bound(list->entries, b.order_, {}, &Entry::order);
        // lower_bound may stop at a later component, so identity is checked before erasing.
        if (at != list->entries.end() && at->behaviour == &b) list->entries.erase(at);
    }
}

} // namespace platform
