/*
 * Settles the battle's result once, when the panel starts: it reads the Score, raises the stored
 * best if beaten, then fills both labels. The store is written first, so the best label already
 * includes this battle.
 */
#include "bugmode/bugGameOver.hpp"

#include "world/CountedText.hpp"
#include "world/SceneText.hpp"
#include "world/Score.hpp"

#include <algorithm>

using namespace platform;

const ClassInfo& bugGameOver::info()
{
    static const ClassInfo info = ClassBuilder<bugGameOver>("bugGameOver")
                                      .field("scoreLabel", &bugGameOver::scoreLabel)
                                      .field("bestLabel", &bugGameOver::bestLabel)
                                      .field("points", &bugGameOver::points)
                                      .field("best", &bugGameOver::best)
                                      .build();
    return info;
}

void bugGameOver::onStart()
{
    const auto score = world().find<Score>("Score", expect(*this));
    // A missing Score or a negative one counts as 0.
    points = score ? std::max(0, score->score) : 0;
    Store& store = world().store();
    // With 120 stored, 90 points leave 120 and 150 points make it 150.
    best = std::max(store.getInt(bestKey), points);
    store.setInt(bestKey, best);
    world_text::setTextOf(scoreLabel.get(), counted_text::counted("^bug_score", points));
    world_text::setTextOf(bestLabel.get(), counted_text::counted("^bug_best", best));
}
