#include "platform/ui/Localization.hpp"

#include "platform/core/ContentError.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/LocalizedText.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace platform {

void Localization::load(const std::filesystem::path& textsDir)
{
    decltype(tables_) tables;
    for (const char* language : kLanguages) {
        const std::filesystem::path file = textsDir / (std::string(language) + ".json");
        std::ifstream in(file);
        if (!in) throw ContentError(file.string() + ": cannot read the text table");
        nlohmann::json j;
        try {
            j = nlohmann::json::parse(in);
        } catch (const nlohmann::json::parse_error& e) {
            throw ContentError(file.string() + ": not JSON: " + e.what());
        }
        if (!j.is_object()) throw ContentError(file.string() + ": expected an object of key -> text");
        auto& table = tables[language];
        for (const auto& [key, value] : j.items()) {
            if (!value.is_string()) throw ContentError(file.string() + ": key \"" + key + "\": expected a text");
            table[key] = value.get<std::string>();
        }
    }
    tables_ = std::move(tables);
    reported_.clear();
}

void Localization::setLanguage(std::string_view language)
{
    if (std::ranges::find(kLanguages, language) == kLanguages.end()) {
        logWarning("localization: unknown language \"" + std::string(language) + "\", staying with " + language_);
        return;
    }
    language_ = language;
    for (LocalizedText* text : world_.findAll<LocalizedText>()) text->refresh();
}

std::string Localization::resolve(std::string_view text)
{
    if (!text.starts_with('^')) return std::string(text);
    std::string_view key = text.substr(1);
    if (auto table = tables_.find(language_); table != tables_.end()) {
        if (auto found = table->second.find(key); found != table->second.end()) return found->second;
    }
    std::string report = language_ + ":" + std::string(key);
    if (reported_.insert(report).second) logWarning("localization: no text \"" + std::string(key) + "\" in " + language_);
    return std::string(text);
}

} // namespace platform
