/*
 * Checks the share button's cycle: a press captures the screen, stops game time and opens a
 * preview, and either way of closing the preview brings the time scale back. A fake sharing
 * service notes what it is given and touches neither screen nor disk. It also records whether the
 * logo was visible at the moment of capture, which can't be seen afterwards because the logo is
 * hidden again. The texts are checked for each language without a capture.
 */
#include "core/eventCon.hpp"
#include "platform/services/Sharing.hpp"
#include "platform/ui/UiImage.hpp"
#include "services/SharingBt.hpp"
#include "services/StorePage.hpp"
#include "support/TestWorld.hpp"

#include <string>
#include <vector>

using namespace platform;

namespace {

// Remembers whether the logo was showing when the screen was read.
class FakeSharing : public Sharing {
public:
    // Must be set before the first capture, which dereferences it. The fixture points it at the
    // logo object, which it does not own.
    SceneObject* logo = nullptr;
    std::vector<bool> logoAtCapture;
    std::vector<std::string> written;
    std::vector<std::string> sharedTexts;

    std::filesystem::path dataFolder() const override { return "/data"; }
    Image captureScreen() override
    {
        logoAtCapture.push_back(logo->activeSelf());
        // A small image of known size, so that a width of 4 in the preview shows that the captured
        // picture arrived there.
        return Image(4, 2);
    }
    bool writePng(const Image&, const std::filesystem::path& file) override
    {
        written.push_back(file.string());
        return true;
    }
    bool share(const std::filesystem::path&, const std::string& text, const std::string&) override
    {
        sharedTexts.push_back(text);
        // Reports failure after noting the text, so the tests rely on what was passed on and not
        // on a completed share.
        return false;
    }
};

class SharingBtTest : public testing_support::WorldTest {
protected:
    FakeSharing sharing;
    SceneObject& canvas = world.createObject("Canvas");
    SceneObject& preview = world.createObject("ButtonSsImg", &canvas);
    UiImage& shown = world.createObject("Image", &preview).add<UiImage>();
    SceneObject& button = world.createObject("ButtonShare", &canvas);
    SceneObject& logo = world.createObject("titleVesk", &button);
    SharingBt* share = nullptr;

    SharingBtTest()
    {
        // The service is registered and the preview and logo are hidden before SharingBt is added,
        // so the component finds the scene complete from its first moment.
        world.services().sharing = &sharing;
        sharing.logo = &logo;
        preview.setActive(false);
        logo.setActive(false);
        share = &button.add<SharingBt>();
    }
};

TEST_F(SharingBtTest, TheLogoIsInARunsPictureOnlyAndNeverOnScreenAfter)
{
    for (const bool onTitle : {true, false}) {
        // An object named "title" under the canvas is what tells the title screen from a run; only
        // in a run should the logo be in the picture.
        SceneObject* title = onTitle ? &world.createObject("title", &canvas) : nullptr;
        share->sstart();
        frames(2);
        EXPECT_EQ(sharing.logoAtCapture.back(), !onTitle) << (onTitle ? "title" : "run");
        EXPECT_FALSE(logo.activeSelf());
        EXPECT_TRUE(preview.activeSelf());
        ASSERT_NE(shown.spriteAsset.value, nullptr);
        EXPECT_EQ(shown.spriteAsset.value->sprite.image.width(), 4);
        EXPECT_EQ(sharing.written.back(), "/data/sS.png");
        // Closes the preview so that the next pass can capture again, since a press is ignored
        // while one is open. The title needs the frame below to be gone.
        share->sShotx();
        if (title) world.destroy(*title);
        frames();
    }
}

TEST_F(SharingBtTest, ClosingThePreviewRestoresTheTimeScaleOfThePress)
{
    struct Case {
        float before;
        bool confirm;
        int tmsc;
    };
    // tmsc ends at 1 when time was running at the press and at 0 when it stood still. Confirming
    // or cancelling makes no difference to it or to the restored scale.
    const Case cases[] = {{20, true, 1}, {20, false, 1}, {0, false, 0}, {0, true, 0}};
    for (const Case& c : cases) {
        share->tmsc = 1;
        world.time().setTimeScale(c.before);
        share->sstart();
        EXPECT_TRUE(share->isProcessing);
        frames(2);
        EXPECT_EQ(world.time().timeScale(), 0) << "the game stands still behind the preview";
        if (c.confirm) share->sShot();
        else share->sShotx();
        EXPECT_EQ(world.time().timeScale(), c.before);
        EXPECT_FALSE(share->isProcessing);
        EXPECT_EQ(share->tmsc, c.tmsc);
    }
}

// The capture stops game time; a second press meanwhile must not take that
// 0 for the time scale to restore.
TEST_F(SharingBtTest, ASecondPressDuringACaptureIsIgnored)
{
    world.time().setTimeScale(20);
    share->sstart();
    frames(2);
    ASSERT_EQ(world.time().timeScale(), 0);
    share->sstart();
    frames(2);
    // One capture shows that the second press went no further; had it stored the current 0, the
    // restored scale below would be 0 instead of 20.
    EXPECT_EQ(sharing.logoAtCapture.size(), 1u) << "one capture";
    share->sShot();
    EXPECT_EQ(world.time().timeScale(), 20);
}

TEST_F(SharingBtTest, TheShareTextFollowsTheLanguageWithEnglishForTheRest)
{
    struct Case {
        const char* loclang;
        const char* opening;
    };
    const Case cases[] = {{"ko", "손 끝에 착 감기는 컨트롤! \n 의외의 중독성! \n Veskelin! \n "},
                          {"ja", "タイトなコントロール！ \n 予期せぬ中毒性！ \n  Veskelin！ \n "},
                          {"en", "Tight control! \n Unexpected addictive! \n Veskelin! \n "},
                          {"fr", "Tight control! \n Unexpected addictive! \n Veskelin! \n "}};
    for (const Case& c : cases) {
        const SharingBt::ShareTexts texts = SharingBt::shareTexts(c.loclang, "LINK");
        EXPECT_EQ(texts.subject, "Let's play Veskelin!!");
        EXPECT_EQ(texts.text, std::string(c.opening) + "LINK \n #Veskelin #gamedev #indiedev") << c.loclang;
    }
    auto& state = world.createObject("gameState").add<eventCon>();
    // "fr" has no text of its own, so the whole shared string must equal the English one with the
    // store address filled in.
    state.loclang = "fr";
    share->sShot();
    ASSERT_EQ(sharing.sharedTexts.size(), 1u);
    EXPECT_EQ(sharing.sharedTexts[0], SharingBt::shareTexts("en", store_page::address()).text);
}

} // namespace
