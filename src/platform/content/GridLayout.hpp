#pragma once
// A course chunk laid out as a text grid (see docs/content-format.md):
//   "grid": {"cell": [w, h], "origin": [x, y], "legend": {"#": "tile", "E": "enemy"},
//            "rows": ["....E...", "########"]}
// Each legend character places a copy of its template at its cell: column c of
// row r sits at origin + (c * w, (rows - 1 - r) * h), so the top row is the
// highest. '.' and ' ' are empty cells.

#include "platform/content/SceneDocument.hpp"
#include "platform/math/Vec.hpp"

#include <string>
#include <vector>

namespace platform {

struct GridCell {
    std::string templateName;
    Vec2 position;         // local to the object that holds the grid
    SourcePlace legendKey;  // where the character's template is named
};

// Cells in row order, top row first, left to right. Throws ContentError naming
// the line and the object when the grid is malformed or uses a character that
// the legend does not name.
std::vector<GridCell> readGrid(const SourcePlace& grid, const std::string& objectPath);

} // namespace platform
