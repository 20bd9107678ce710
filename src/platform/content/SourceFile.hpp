#pragma once
// A JSON content file read with the line of every value, so that loaders can
// name the line of a wrong key or object. Places are JSON pointers
// ("/objects/0/components/1/count"); build them with SourceFile::child().

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class SourceFile {
public:
    // Reads and parses a file. Throws ContentError naming the file when it cannot
    // be read, and its line and column when the JSON is malformed.
    static SourceFile read(const std::filesystem::path& file);
    // Parses text as if read from `name`; same errors.
    static SourceFile parse(std::string name, std::string text);

    const std::string& name() const { return name_; }
    const nlohmann::json& root() const { return root_; }

    // The 1-based line where the value at `pointer` (or, failing that, its
    // nearest recorded parent) begins; for an object's key, the key's line.
    int lineOf(std::string_view pointer) const;
    // 1-based line and column of a byte offset.
    std::pair<int, int> lineColumn(std::size_t offset) const;

    // The pointer of a key or an index below `pointer`.
    static std::string child(std::string_view pointer, std::string_view key);
    static std::string child(std::string_view pointer, std::size_t index);

private:
    SourceFile(std::string name, std::string text);

    std::string name_;
    std::string text_;
    std::vector<std::size_t> lineStarts_;
    nlohmann::json root_;
    std::unordered_map<std::string, std::size_t> offsets_;  // pointer -> byte offset
};

} // namespace platform
