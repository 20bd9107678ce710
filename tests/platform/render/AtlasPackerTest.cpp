// Places on one atlas page: apart by a gap, reused once released, refused when full.

#include "platform/render/AtlasPacker.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {
// Apart, with at least one texel between them on some axis.
bool apart(PixelRect a, PixelRect b)
{
    // The sum x + w is the first texel past a rectangle, so the strict comparison asks for one
    // free column or row. Beside {0, 0, 16, 16} a neighbour at x 16 touches and fails, and one at
    // x 17 passes.
    return a.x + a.w < b.x || b.x + b.w < a.x || a.y + a.h < b.y || b.y + b.h < a.y;
}
} // namespace

TEST(AtlasPacker, PlacesImagesApartByAGapOnThePageUntilItIsFull)
{
    AtlasPacker packer(64, 64);
    std::vector<PixelRect> placed;
    const int sizes[][2] = {{16, 16}, {7, 3}, {30, 12}, {1, 1}, {16, 9}, {40, 20}, {5, 30}, {20, 20}};
    // One round asks for 2132 texels and eight rounds for 17056, against the 4096 of the page, so
    // refusals are certain.
    for (int round = 0; round < 8; ++round) {
        for (auto [w, h] : sizes) {
            auto r = packer.place(w, h);
            // A refusal does not end the round, because a smaller image may still fit.
            if (!r) continue;
            EXPECT_GE(r->x, 0);
            EXPECT_GE(r->y, 0);
            EXPECT_LE(r->x + r->w, 64);
            EXPECT_LE(r->y + r->h, 64);
            // The place may be larger than the image, so the size is checked only from below.
            EXPECT_GE(r->w, w);
            EXPECT_GE(r->h, h);
            for (PixelRect other : placed) EXPECT_TRUE(apart(*r, other)) << r->x << "," << r->y << " touches";
            placed.push_back(*r);
        }
    }
    EXPECT_FALSE(packer.place(16, 16)) << "a full page takes no more";
    EXPECT_FALSE(packer.place(65, 1)) << "wider than the page";
    EXPECT_FALSE(packer.place(0, 4));
}

TEST(AtlasPacker, AReleasedPlaceIsReusedAndAnEmptyPageStartsOver)
{
    AtlasPacker packer(32, 32);
    PixelRect big = *packer.place(32, 20);
    PixelRect small = *packer.place(10, 10);
    EXPECT_FALSE(packer.place(32, 20));
    packer.release(big);
    EXPECT_FALSE(packer.empty());
    // The smaller image gets the whole 32 by 20 place back, not a cut of 30 by 18.
    EXPECT_EQ(packer.place(30, 18), big) << "the text that replaces one of about its size takes its place";
    packer.release(big);
    packer.release(small);
    EXPECT_TRUE(packer.empty());
    EXPECT_EQ(packer.place(32, 32), (PixelRect{0, 0, 32, 32})) << "the whole page again";
}
