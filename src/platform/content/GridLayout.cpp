/*
 * Turns a text grid into a flat list of template names and positions, checking its shape on the
 * way. readGrid() checks the keys first, then reads the cell size, the legend and finally the
 * rows, since each row character is looked up in the finished legend. No object is made here, and
 * whether a named template exists is left to the caller. A mistake found here ends in fail(),
 * which throws, so the caller gets the full list or none.
 */
#include "platform/content/GridLayout.hpp"

#include "platform/scene/FieldCodec.hpp"

#include <map>

namespace platform {

namespace {

[[noreturn]] void fail(const SourcePlace& place, const std::string& problem, const std::string& objectPath)
{
    ContentPlace where = place.at();
    where.object = objectPath;
    where.field = "grid";
    throw ContentError(where, problem);
}

Vec2 readPair(const SourcePlace& place, const std::string& objectPath)
{
    Vec2 out;
    // Rethrown through fail() so that the error gains a place in the file and the object's path.
    try {
        readNumbers(place.value(), &out.x, 2, 2, "[x, y]");
    } catch (const FieldError& e) {
        fail(place, e.what(), objectPath);
    }
    return out;
}

bool emptyCell(char c) { return c == '.' || c == ' '; }

} // namespace

std::vector<GridCell> readGrid(const SourcePlace& grid, const std::string& objectPath)
{
    const auto& value = grid.value();
    if (!value.is_object()) fail(grid, "a grid is an object with cell, origin, legend and rows", objectPath);
    for (const auto& [key, _] : value.items()) {
        if (key != "cell" && key != "origin" && key != "legend" && key != "rows") {
            fail(grid.child(key), "unknown grid key \"" + key + "\" (expected cell, origin, legend, rows)", objectPath);
        }
    }
    for (const char* required : {"cell", "legend", "rows"}) {
        if (!value.contains(required)) fail(grid, std::string("a grid needs \"") + required + "\"", objectPath);
    }
    const Vec2 cell = readPair(grid.child("cell"), objectPath);
    const Vec2 origin = value.contains("origin") ? readPair(grid.child("origin"), objectPath) : Vec2{};

    SourcePlace legendPlace = grid.child("legend");
    if (!legendPlace.value().is_object()) fail(legendPlace, "the legend maps characters to template names", objectPath);
    std::map<char, std::pair<std::string, SourcePlace>> legend;
    for (const auto& [key, name] : legendPlace.value().items()) {
        SourcePlace entry = legendPlace.child(key);
        // The size is in bytes, so a character that takes several bytes in UTF-8 is refused; the
        // rows are walked byte by byte to match.
        if (key.size() != 1 || emptyCell(key[0])) {
            fail(entry, "a legend key is one character other than '.' and ' ', got \"" + key + "\"", objectPath);
        }
        if (!name.is_string()) fail(entry, "a legend entry names a template", objectPath);
        // The entry's place is kept so that a later error about the template can point at the
        // legend.
        legend[key[0]] = {name.get<std::string>(), entry};
    }

    SourcePlace rowsPlace = grid.child("rows");
    const auto& rows = rowsPlace.value();
    if (!rows.is_array()) fail(rowsPlace, "\"rows\" must be an array of strings", objectPath);
    std::vector<GridCell> cells;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (!rows[r].is_string()) fail(rowsPlace.child(r), "a row must be a string", objectPath);
        const std::string row = rows[r].get<std::string>();
        // The row index is flipped so that y grows upwards: with three rows, origin.y 2 and cell.y
        // 0.5, row 0 lies at 2 + 2 * 0.5 = 3 and row 2 at 2.
        const float y = origin.y + static_cast<float>(rows.size() - 1 - r) * cell.y;
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (emptyCell(row[c])) continue;
            auto found = legend.find(row[c]);
            if (found == legend.end()) {
                fail(rowsPlace.child(r), "row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1) + ": '"
                                              + std::string(1, row[c]) + "' is not in the legend", objectPath);
            }
            cells.push_back({found->second.first, {origin.x + static_cast<float>(c) * cell.x, y}, found->second.second});
        }
    }
    return cells;
}

} // namespace platform
