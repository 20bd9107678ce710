/*
 * Queues pictures on a writer that saves them in the background and checks what is on disk
 * afterwards. finish() is the point where the files must be complete and where an earlier failure
 * comes out as an exception; destroying the writer also completes the queue. Each test works in a
 * folder emptied before and after it.
 */
#include "support/TempDir.hpp"
#include "platform/render/ImageFile.hpp"
#include "platform/render/PngWriterThread.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

using namespace platform;
namespace fs = std::filesystem;

namespace {
class PngWriterThreadTest : public ::testing::Test {
protected:
    // Initialised before the constructor body, which empties the folder so that files from an
    // interrupted run cannot satisfy the checks.
    fs::path dir = testing_support::tempDir("veskelin_png_writer_test");
    PngWriterThreadTest()
    {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~PngWriterThreadTest() override { fs::remove_all(dir); }

    // A picture that says which it is by its first pixel.
    static Image numbered(int n)
    {
        Image image(64, 36);
        image.setPixel(0, 0, {static_cast<std::uint8_t>(n), 7, 9, 255});
        return image;
    }
};
} // namespace

TEST_F(PngWriterThreadTest, WritesEveryPictureByTheTimeItIsFinished)
{
    PngWriterThread writer;
    // Three times the pending limit, so the test asks for more pictures than may wait at once, and
    // none may be dropped.
    const int count = 3 * static_cast<int>(PngWriterThread::kMaxPending);
    for (int i = 0; i < count; ++i) writer.write(numbered(i), dir / ("shot" + std::to_string(i) + ".png"));
    writer.finish();
    for (int i = 0; i < count; ++i) {
        Image back = loadPng(dir / ("shot" + std::to_string(i) + ".png"));
        EXPECT_EQ(back.pixel(0, 0), (Rgba8{static_cast<std::uint8_t>(i), 7, 9, 255})) << i;
    }
}

TEST_F(PngWriterThreadTest, AFailedWriteIsReportedOnceByTheNextCallAndNamesThePath)
{
    PngWriterThread writer;
    const fs::path bad = dir / "no/such/folder/shot.png";
    // Outside the try block: queueing the bad path must not throw here, as the error is expected
    // from finish().
    writer.write(numbered(1), bad);
    try {
        writer.finish();
        ADD_FAILURE() << "a write into a missing folder reported success";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(bad.string()), std::string::npos) << e.what();
    }
    // Reported once; the writer goes on with the next pictures.
    writer.write(numbered(2), dir / "after.png");
    // Would throw again if the first failure were still held.
    writer.finish();
    EXPECT_TRUE(fs::exists(dir / "after.png"));
}

TEST_F(PngWriterThreadTest, ItsEndWritesWhatIsStillQueued)
{
    {
        // The inner scope destroys the writer before the files are looked for, with no call to
        // finish().
        PngWriterThread writer;
        for (int i = 0; i < 3; ++i) writer.write(numbered(i), dir / ("late" + std::to_string(i) + ".png"));
    }
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(fs::exists(dir / ("late" + std::to_string(i) + ".png"))) << i;
}
