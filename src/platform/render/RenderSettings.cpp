/*
 * Reads the scene's look from JSON over built-in defaults, and computes the light on flat meshes.
 * Each setting is read on its own, so one bad value is logged without stopping the others.
 */
#include "platform/render/RenderSettings.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/FieldCodec.hpp"

#include <algorithm>

namespace platform {

namespace {
// Colours need no references; a context that has none to give.
class NoReferences : public LoadContext {
public:
    SceneObject* resolveObject(std::string_view) override { return nullptr; }
    SceneObject* resolveTemplate(std::string_view) override { return nullptr; }
    Resources& resources() override { return resources_; }

private:
    Resources resources_;
};

// A missing key leaves the default silently; only a value the codec refuses is logged.
template <class T>
void readSetting(const nlohmann::json& section, const char* key, T& out)
{
    auto found = section.find(key);
    if (found == section.end()) return;
    NoReferences context;
    try {
        FieldCodec<T>::fromJson(out, *found, context);
    } catch (const FieldError& e) {
        logWarning(std::string("render: scene settings render.") + key + ": " + e.what() + "; default kept");
    }
}
} // namespace

RenderSettings RenderSettings::fromJson(const nlohmann::json& section)
{
    RenderSettings settings;
    // Null stands for a scene without this section, so it gets the defaults without a warning.
    if (section.is_null()) return settings;
    if (!section.is_object()) {
        logWarning("render: scene settings \"render\" is not an object; defaults used");
        return settings;
    }
    readSetting(section, "fog", settings.fog);
    readSetting(section, "fogColor", settings.fogColor);
    readSetting(section, "ambientColor", settings.ambientColor);
    return settings;
}

Color RenderSettings::lit(Color material) const
{
    // The default ambient 0.2 plus 0.8 gives 1, leaving the material unchanged. Ambient 0 darkens
    // it to 0.8, and 0.5 is clamped to 1, so light never brightens a material.
    auto light = [](float ambient) { return std::clamp(ambient + kKeyLight, 0.0f, 1.0f); };
    return {material.r * light(ambientColor.r), material.g * light(ambientColor.g), material.b * light(ambientColor.b),
            material.a};
}

} // namespace platform
