#pragma once
// Named resources loadable by name at run time: templates, sprites, animation
// sets, sound clips, fonts. Each kind is a C++ type; a name is unique per kind.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace platform {

class Resources {
public:
    template <class T>
    void add(std::string name, std::shared_ptr<T> value)
    {
        byType_[std::type_index(typeid(T))][std::move(name)] = std::move(value);
    }

    // The resource of kind T with this name, or nullptr.
    template <class T>
    std::shared_ptr<T> find(std::string_view name) const
    {
        auto kind = byType_.find(std::type_index(typeid(T)));
        if (kind == byType_.end()) return nullptr;
        auto entry = kind->second.find(name);
        if (entry == kind->second.end()) return nullptr;
        return std::static_pointer_cast<T>(entry->second);
    }

    // Every resource of kind T, by name.
    template <class T>
    std::map<std::string, std::shared_ptr<T>, std::less<>> all() const
    {
        std::map<std::string, std::shared_ptr<T>, std::less<>> out;
        auto kind = byType_.find(std::type_index(typeid(T)));
        if (kind != byType_.end()) {
            for (const auto& [name, value] : kind->second) out[name] = std::static_pointer_cast<T>(value);
        }
        return out;
    }

    void clear() { byType_.clear(); }

private:
    std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> byType_;
};

// A reference to a named resource, as a behaviour field holds it.
template <class T>
struct Asset {
    std::string name;
    std::shared_ptr<T> value;

    T* get() const { return value.get(); }
    T* operator->() const { return value.get(); }
    explicit operator bool() const { return value != nullptr; }
};

} // namespace platform
