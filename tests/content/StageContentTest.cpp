// The twelve stages of the main scene can be cleared: read from the stage
// templates and the spawner's lists, every chunk leaves a way through for a
// character that only stands on the floor or the ceiling and flips between them,
// and that springs and launch pads throw when it walks onto them.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path assets = VESKELIN_SOURCE_ASSETS;

json readJson(const fs::path& file)
{
    std::ifstream in(file);
    return json::parse(in);
}

// Course geometry: nine free rows between a ceiling row and a floor row.
constexpr int kRows = 11;
constexpr int kColumns = 19;
constexpr double kColumnWidth = 0.32;

// Columns a flip takes: the slowest accepted flip (17 frames at 50 frames per
// second) at the chunk speed of 0.12 units per game second and time scale 20.
const int kFlightColumns = static_cast<int>(std::ceil(17 * 0.12 * 20 / 50 / kColumnWidth));
// Columns from the character's place to where it comes down after a throw, as
// measured in the main scene: a spring of strength 0.6 keeps it 24 frames in
// the air over the same surface; a launch pad at 0.35 units per game second
// lands it on the other surface 12 frames after the touch.
const int kHopColumns = static_cast<int>(std::ceil(24 * 0.12 * 20 / 50 / kColumnWidth));
const int kLaunchColumns = static_cast<int>(std::ceil(12 * 0.12 * 20 / 50 / kColumnWidth));
constexpr double kHopStrength = 0.6;
// A spring that appears at random is normal (strength x 1.2) or big (x 1.5);
// the big one throws 1.5 / 1.2 times as fast, so it stays that much longer
// in the air, and higher.
constexpr double kNormalAppearance = 1.2;
constexpr double kBigAppearance = 1.5;
const int kBigHopColumns =
    static_cast<int>(std::ceil(24 * kBigAppearance / kNormalAppearance * 0.12 * 20 / 50 / kColumnWidth));
constexpr double kLaunchSpeed = 0.35;

// Spring cells are triggers: a flight passes over them, but the character
// cannot stand on one, it is thrown.
enum class Cell { Free, Blocked, Surface, Spring };
enum class Throw { None, Hop, BigHop, Launch };
// How the springs that appear at random came out in one run: every stage must
// be clearable with each.
enum class Appearance { Gone, Normal, Big };

struct Chunk {
    std::string name;
    std::vector<std::string> rows;
    std::vector<std::vector<Cell>> cells;  // [row][column]
    std::vector<std::vector<Throw>> throws;  // [row][column], for Cell::Spring
    std::vector<std::vector<bool>> chance;   // [row][column]: the unit there appears at random
    std::set<std::string> sprites;         // of the tiles and blocks it places
    bool offContinue = false;               // layer 9: never the continue chunk
};

class StageContent : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        templates_ = readJson(assets / "templates/stages.json")["templates"];
        scene_ = readJson(assets / "scenes/veskelin.json");
        for (const auto& object : scene_["objects"]) {
            if (object["name"] != "endOscr") continue;
            for (const auto& c : object["components"]) {
                if (c["class"] == "delNcre") spawner_ = c;
            }
        }
    }

    static std::string spriteOf(const json& t)
    {
        for (const auto& c : t["components"]) {
            if (c["class"] == "SpriteRenderer") return c["sprite"];
        }
        return "";
    }

    static Chunk chunk(const std::string& reference)
    {
        EXPECT_EQ(reference.rfind("template:", 0), 0u) << reference;
        Chunk out;
        out.name = reference.substr(9);
        if (!templates_.contains(out.name)) {
            ADD_FAILURE() << "no chunk template " << out.name;
            return out;
        }
        const json& t = templates_[out.name];
        out.offContinue = t.value("layer", "") == "noContinue";
        const json& grid = t["grid"];
        EXPECT_EQ(grid["cell"], json::parse("[0.32, 0.3]")) << out.name;
        out.rows = grid["rows"].get<std::vector<std::string>>();
        EXPECT_EQ(out.rows.size(), static_cast<std::size_t>(kRows)) << out.name;
        for (std::size_t r = 0; r < out.rows.size(); ++r) {
            const std::string& row = out.rows[r];
            EXPECT_EQ(row.size(), static_cast<std::size_t>(kColumns)) << out.name;
            std::vector<Cell> cells;
            std::vector<Throw> throws;
            std::vector<bool> chance;
            for (char ch : row) {
                throws.push_back(Throw::None);
                chance.push_back(false);
                if (ch == '.') {
                    cells.push_back(Cell::Free);
                    continue;
                }
                const std::string key(1, ch);
                const json& placed = templates_[grid["legend"][key].get<std::string>()];
                const std::string tag = placed.value("tag", "");
                const bool solid = tag == "hurdle" || tag == "enemy";
                if (tag == "hurdle") out.sprites.insert(spriteOf(placed));
                bool random = false;
                throws.back() = throwOf(placed, static_cast<int>(r), out.name, random);
                chance.back() = random;
                cells.push_back(solid ? Cell::Blocked : throws.back() != Throw::None ? Cell::Spring : Cell::Free);
            }
            out.cells.push_back(cells);
            out.throws.push_back(throws);
            out.chance.push_back(chance);
        }
        // The outer rows are the floor and the ceiling, whole.
        for (int r : {0, kRows - 1}) {
            for (auto& cell : out.cells[r]) {
                EXPECT_EQ(cell, Cell::Blocked) << out.name << " row " << r;
                cell = Cell::Surface;
            }
        }
        return out;
    }

    // The spring or launcher a placed template carries, with the z turn of its
    // hierarchy in degrees; null when it carries none.
    static const json* springIn(const json& object, double& turn)
    {
        if (object.contains("rotation")) turn += object["rotation"][2].get<double>();
        if (object.contains("template")) {
            if (const json* found = springIn(templates_[object["template"].get<std::string>()], turn)) return found;
        }
        static const json none = json::array();
        for (const auto& c : object.contains("components") ? object["components"] : none) {
            if (c["class"] == "spring" || c["class"] == "spring_vesk") return &c;
        }
        for (const auto& child : object.contains("children") ? object["children"] : none) {
            double childTurn = turn;
            if (const json* found = springIn(child, childTurn)) {
                turn = childTurn;
                return found;
            }
        }
        return nullptr;
    }

    // Only the throws the course model knows: away from the surface the unit
    // stands on, at the strength and speed the throws were measured at.
    static Throw throwOf(const json& placed, int row, const std::string& chunkName, bool& random)
    {
        double turn = 0;
        const json* spring = springIn(placed, turn);
        if (!spring) return Throw::None;
        random = spring->value("randomAppear", false);
        const bool up = std::fmod(turn, 360.0) == 0;
        const bool down = std::fmod(turn, 360.0) == 180;
        EXPECT_TRUE((up && row == kRows - 2) || (down && row == 1))
            << chunkName << " row " << row << ": a spring must stand on the floor pointing up or hang from the ceiling pointing down";
        if ((*spring)["class"] == "spring") {
            // Appearing at random sets the multiplier; the normal outcome is the measured hop.
            const double multiplier = random ? kNormalAppearance : spring->value("jn", 1.0);
            EXPECT_DOUBLE_EQ(spring->value("jumpforce", 0.0) * multiplier, kHopStrength) << chunkName;
            return Throw::Hop;
        }
        EXPECT_FALSE(random) << chunkName << ": a launcher that may vanish is not modelled";
        EXPECT_FALSE(spring->value("useForce", false)) << chunkName << ": a launcher that throws is not modelled";
        EXPECT_EQ(spring->value("delayzeroTlate", 0.0), 0) << chunkName << ": a timed launch flight is not modelled";
        EXPECT_DOUBLE_EQ(spring->value("spspd", 0.35), kLaunchSpeed) << chunkName;
        return Throw::Launch;
    }

    static std::vector<Chunk> list(const std::string& field)
    {
        std::vector<Chunk> out;
        for (const auto& reference : spawner_[field]) out.push_back(chunk(reference.get<std::string>()));
        return out;
    }

    // The chunks as a run meets them when every spring that appears at random
    // came out the same way (one such spring per stage keeps that exact).
    static std::vector<Chunk> as(std::vector<Chunk> chunks, Appearance appearance)
    {
        for (Chunk& c : chunks) {
            for (std::size_t r = 0; r < c.chance.size(); ++r) {
                for (std::size_t x = 0; x < c.chance[r].size(); ++x) {
                    if (!c.chance[r][x]) continue;
                    if (appearance == Appearance::Gone) c.cells[r][x] = Cell::Free;
                    c.throws[r][x] = appearance == Appearance::Gone ? Throw::None
                                     : appearance == Appearance::Big ? Throw::BigHop
                                                                      : Throw::Hop;
                }
            }
        }
        return chunks;
    }

    static json templates_;
    static json scene_;
    static json spawner_;
};

json StageContent::templates_;
json StageContent::scene_;
json StageContent::spawner_;

// A column of the course seen by the character: may it stand on either surface
// (the two rows next to it are free; the character is 0.39 tall), may it fly,
// does a unit on either surface throw it, may a throw's arc pass over it.
struct Column {
    bool floor;
    bool ceiling;
    bool clear;
    std::array<Throw, 2> throws;  // [floor, ceiling]
    std::array<bool, 2> arcClear;      // the four rows above the surface row are free
    std::array<bool, 2> surfaceRowFree;
};

std::vector<Column> columnsOf(const std::vector<Chunk>& chunks)
{
    std::vector<Column> out;
    for (const auto& c : chunks) {
        for (int x = 0; x < kColumns && c.cells.size() == kRows; ++x) {
            auto free = [&](int r) { return c.cells[r][x] == Cell::Free; };
            auto passable = [&](int r) { return free(r) || c.cells[r][x] == Cell::Spring; };
            bool clear = true;
            for (int r = 1; r < kRows - 1; ++r) clear = clear && passable(r);
            Column column{free(kRows - 2) && free(kRows - 3), free(1) && free(2), clear, {c.throws[kRows - 2][x], c.throws[1][x]},
                          {true, true}, {free(kRows - 2), free(1)}};
            for (int i = 2; i <= 5; ++i) {
                column.arcClear[0] = column.arcClear[0] && free(kRows - 1 - i);
                column.arcClear[1] = column.arcClear[1] && free(i);
            }
            out.push_back(column);
        }
    }
    return out;
}

bool corridorClear(const std::vector<Column>& columns, int x, int span)
{
    if (x + span >= static_cast<int>(columns.size())) return false;
    for (int i = 1; i <= span; ++i) {
        if (!columns[x + i].clear) return false;
    }
    return true;
}

// Columns at which the character can be, walking on a surface or landing after
// a flip over kFlightColumns clear columns; the rest is flown over or closed.
// Walking onto a spring throws it: a hop comes down on the same surface
// kHopColumns on, over one surface-row obstacle right behind the spring at
// most; a launch pad lands it on the other surface kLaunchColumns on. Landing
// on a unit is not counted as a place (it would be thrown again).
std::vector<bool> reachable(const std::vector<Column>& columns)
{
    const int n = static_cast<int>(columns.size());
    std::vector<std::array<bool, 2>> at(n, {false, false});  // [floor, ceiling]
    at[0] = {columns[0].floor, columns[0].ceiling};
    auto landOn = [&](int x, int s) {
        if (columns[x].throws[s] == Throw::None) at[x][s] = true;
    };
    for (int x = 0; x < n; ++x) {
        for (int s = 0; s < 2; ++s) {
            if (!at[x][s]) continue;
            if (x + 1 < n && (s == 0 ? columns[x + 1].floor : columns[x + 1].ceiling)) at[x + 1][s] = true;
            if (corridorClear(columns, x, kFlightColumns)) landOn(x + kFlightColumns, 1 - s);
            const Throw thrown = x + 1 < n ? columns[x + 1].throws[s] : Throw::None;
            if (thrown == Throw::Launch && corridorClear(columns, x, kLaunchColumns)) landOn(x + kLaunchColumns, 1 - s);
            if (thrown == Throw::Hop && x + kHopColumns < n) {
                bool arc = true;
                for (int i = 2; i <= kHopColumns; ++i) {
                    arc = arc && columns[x + i].arcClear[s] && (i == 2 || columns[x + i].surfaceRowFree[s]);
                }
                if (arc && (s == 0 ? columns[x + kHopColumns].floor : columns[x + kHopColumns].ceiling)) landOn(x + kHopColumns, s);
            }
            // A big hop flies higher than the measured arc: only an open
            // stretch is sure to let it through.
            if (thrown == Throw::BigHop && corridorClear(columns, x, kBigHopColumns) &&
                (s == 0 ? columns[x + kBigHopColumns].floor : columns[x + kBigHopColumns].ceiling)) {
                landOn(x + kBigHopColumns, s);
            }
        }
    }
    std::vector<bool> out;
    for (const auto& a : at) out.push_back(a[0] || a[1]);
    return out;
}

int obstacleCells(const Chunk& c)
{
    int n = 0;
    for (const auto& row : c.cells) n += static_cast<int>(std::count(row.begin(), row.end(), Cell::Blocked));
    return n;
}

} // namespace

TEST_F(StageContent, TheFlightAndTheThrowsSpanAFewColumns)
{
    EXPECT_EQ(kFlightColumns, 3);
    EXPECT_EQ(kHopColumns, 4);
    EXPECT_EQ(kLaunchColumns, 2);
    EXPECT_EQ(kBigHopColumns, 5);
}

TEST_F(StageContent, EveryStageListIsLongEnoughAndStartsWithItsEndChunk)
{
    for (int k = 0; k < 12; ++k) {
        const std::string field = "hdframe" + std::to_string(k);
        ASSERT_TRUE(spawner_.contains(field)) << field;
        const auto chunks = list(field);
        EXPECT_GE(chunks.size(), 5u) << field;
        ASSERT_FALSE(chunks.empty());
        EXPECT_EQ(obstacleCells(chunks[0]), 0) << field << ": the end chunk leaves room for the door";
        for (const auto& c : chunks) {
            for (const auto& sprite : c.sprites) {
                const std::string own = "_" + std::to_string(k + 1);
                EXPECT_NE(sprite.find(own), std::string::npos) << c.name << " of " << field << " draws " << sprite;
            }
        }
    }
    const auto title = list("hdframe");
    EXPECT_FALSE(title.empty());
    for (const auto& c : title) EXPECT_EQ(obstacleCells(c), 0) << "title chunk " << c.name << " is calm";
}

TEST_F(StageContent, NoChunkClosesTheWay)
{
    std::vector<std::string> fields{"hdframe"};
    for (int k = 0; k < 12; ++k) fields.push_back("hdframe" + std::to_string(k));
    for (const auto& field : fields) {
        for (const auto& c : list(field)) {
            const auto columns = columnsOf({c});
            ASSERT_EQ(columns.size(), static_cast<std::size_t>(kColumns)) << c.name;
            for (int x = 0; x < kColumns; ++x) {
                EXPECT_TRUE(columns[x].floor || columns[x].ceiling) << c.name << " column " << x << " has no standing place";
            }
            // Calm edges: chunks follow each other in any order (a continue starts anywhere in the list).
            for (int x : {0, 1, kColumns - 2, kColumns - 1}) EXPECT_TRUE(columns[x].clear) << c.name << " column " << x;
        }
    }
}

TEST_F(StageContent, EveryStageCanBeRunThroughInItsOrder)
{
    int randomUnits = 0;
    for (int k = 0; k < 12; ++k) {
        const std::string field = "hdframe" + std::to_string(k);
        auto listed = list(field);
        ASSERT_FALSE(listed.empty());
        std::rotate(listed.begin(), listed.begin() + 1, listed.end());  // the end chunk comes last
        int units = 0;
        for (const auto& c : listed) {
            for (const auto& row : c.chance) units += static_cast<int>(std::count(row.begin(), row.end(), true));
        }
        EXPECT_LE(units, 1) << field << ": one spring that appears at random per stage is modelled exactly";
        randomUnits += units;
        for (Appearance appearance : {Appearance::Gone, Appearance::Normal, Appearance::Big}) {
            const auto at = reachable(columnsOf(as(listed, appearance)));
            const int outcome = static_cast<int>(appearance);
            int stretch = 0;
            for (std::size_t x = 0; x < at.size(); ++x) {
                stretch = at[x] ? 0 : stretch + 1;
                EXPECT_LT(stretch, kFlightColumns) << field << " (random springs " << outcome << "): no reachable surface around column " << x;
            }
            EXPECT_TRUE(at.back()) << field << " (random springs " << outcome << ") cannot be cleared";
        }
    }
    EXPECT_GE(randomUnits, 1) << "a spring that appears at random is placed somewhere";
}

TEST_F(StageContent, TheContinueAlwaysFindsAChunkOffLayerNine)
{
    for (int k = 0; k < 12; ++k) {
        const std::string field = "hdframe" + std::to_string(k);
        const auto chunks = list(field);
        ASSERT_GE(chunks.size(), 5u);
        EXPECT_FALSE(chunks.back().offContinue) << field;
        for (std::size_t i = 1; i + 1 < chunks.size(); ++i) {
            EXPECT_FALSE(chunks[i].offContinue && chunks[i + 1].offContinue) << field << " entries " << i << ", " << i + 1;
        }
    }
}

TEST_F(StageContent, DifficultyRisesAndEachStageHasItsOwnLook)
{
    auto average = [&](int k) {
        const auto chunks = list("hdframe" + std::to_string(k));
        double sum = 0;
        for (std::size_t i = 1; i < chunks.size(); ++i) sum += obstacleCells(chunks[i]);
        return sum / static_cast<double>(chunks.size() - 1);
    };
    EXPECT_LT(average(0), average(5));
    EXPECT_LT(average(5), average(11));

    // Each stage's sky colour: the background fades to it as the player
    // passes the start of any chunk of the stage, wherever the stage or a
    // continue begins its list.
    std::set<std::string> colours;
    for (int k = 1; k <= 12; ++k) {
        const std::string name = "sky_" + std::to_string(k);
        ASSERT_TRUE(templates_.contains(name)) << name;
        for (const auto& c : templates_[name]["components"]) {
            if (c["class"] == "bgcChan" && c.value("chanCol", false)) colours.insert(c["chanc"].get<std::string>());
        }
        const auto chunks = list("hdframe" + std::to_string(k - 1));
        for (std::size_t i = 1; i < chunks.size(); ++i) {
            int skies = 0;
            for (const auto& child : templates_[chunks[i].name].value("children", json::array())) {
                skies += child.value("template", "") == name;
            }
            EXPECT_EQ(skies, 1) << chunks[i].name << " carries " << name;
        }
    }
    EXPECT_EQ(colours.size(), 12u);
}

TEST_F(StageContent, TheGameStateNamesAtLeastFourStages)
{
    std::set<std::string> names;
    for (const auto& object : scene_["objects"]) {
        for (const auto& c : object.value("components", json::array())) {
            if (c["class"] == "eventCon") {
                for (const auto& n : c["stage"]) names.insert(n.get<std::string>());
            }
        }
    }
    EXPECT_GE(names.size(), 4u);
}
