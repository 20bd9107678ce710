/*
 * Turns an object reference into JSON and back: null for no object, a path for one in a scene, and
 * the same path behind a prefix for one in a template.
 */
#include "platform/scene/RefCodec.hpp"

namespace platform::refcodec {

namespace {
const std::string templatePrefix = "template:";
}

nlohmann::json write(const SceneObject* object)
{
    if (!object) return nullptr;
    return object->isTemplate() ? templatePrefix + object->path() : object->path();
}

SceneObject* resolve(const nlohmann::json& j, LoadContext& context)
{
    if (j.is_null()) return nullptr;
    if (!j.is_string()) throw FieldError("expected an object path or null, got " + jsonTypeName(j));
    const std::string text = j.get<std::string>();
    SceneObject* found = nullptr;
    if (text.rfind(templatePrefix, 0) == 0) {
        std::string_view rest = std::string_view(text).substr(templatePrefix.size());
        // For "template:box/lid" the template is looked up as "box" and "lid" is then searched
        // below it; without a slash the whole rest is the template's name.
        std::size_t slash = rest.find('/');
        found = context.resolveTemplate(rest.substr(0, slash));
        if (found && slash != std::string_view::npos) found = found->findChild(rest.substr(slash + 1));
    } else {
        found = context.resolveObject(text);
    }
    if (!found) throw FieldError("no object at \"" + text + "\"");
    return found;
}

} // namespace platform::refcodec
