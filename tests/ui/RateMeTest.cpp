// The rate-me dialog's two questions, the link buttons, the update notice and
// the vote icon among the promotion icons.

#include "core/eventCon.hpp"
#include "platform/services/RecordingAddressOpener.hpp"
#include "platform/ui/LocalizedText.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiButton.hpp"
#include "support/TestWorld.hpp"
#include "ui/Destroyer_vesk.hpp"
#include "ui/aysRateme.hpp"
#include "ui/buttonUrl.hpp"
#include "ui/buttonUrlFcm.hpp"
#include "ui/iconShuffle.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr const char* reviewPage = "https://veskelin.example/review";

// The dialog "rateme" (its Destroyer_vesk is the no button's target) holding
// the question panel "aysRateme" with "ye", "no" and the sorry's "ok", and the yes button
// "ratemepop" with the question text "ratemeText".
class RateMeTest : public testing_support::WorldTest {
protected:
    // Declared here and so destroyed before the inherited world, which is why the destructor
    // clears the world's pointer to it first.
    RecordingAddressOpener opener;
    SceneObject& dialog = world.createObject("rateme");
    SceneObject& panel = world.createObject("aysRateme", &dialog);
    SceneObject& yes = world.createObject("ye", &panel);
    SceneObject& no = world.createObject("no", &panel);
    SceneObject& ok = world.createObject("ok", &panel);
    SceneObject& pop = world.createObject("ratemepop", &dialog);
    SceneObject& text = world.createObject("ratemeText", &pop);
    Destroyer_vesk* closer = nullptr;
    buttonUrl* review = nullptr;

    // The dialog is hidden while its parts are added and shown as the last step, so the opening
    // logic runs once every part is in place. Making it active earlier would run that logic
    // against a half-built dialog.
    RateMeTest()
    {
        world.services().addressOpener = &opener;
        dialog.setActive(false);
        closer = &dialog.add<Destroyer_vesk>();
        panel.add<aysRateme>();
        review = &pop.add<buttonUrl>();
        review->url = reviewPage;
        text.add<Text>();
        // Starts on the last question's key, so a test that then reads "^dyLike" proves that
        // opening the dialog set it.
        text.add<LocalizedText>().key = "^oops";
        dialog.setActive(true);
    }
    ~RateMeTest() override { world.services().addressOpener = nullptr; }

    std::string question() const { return text.get<LocalizedText>()->key; }
    // A 'y' goes through the link button on "ratemepop", not through the object "ye"; any other
    // letter goes through the closer on the dialog. The closer also stands for the sorry's own
    // button, so in "nn" the first n brings up the sorry and the second closes it.
    void answer(char a) { a == 'y' ? review->go() : closer->disActive(); }
};

TEST_F(RateMeTest, OpeningStartsAtTheFirstQuestionWithBothButtons)
{
    EXPECT_EQ(question(), "^dyLike");
    EXPECT_EQ(text.get<Text>()->text(), "^dyLike") << "refreshed at once";
    // The fixture never assigns rmt, so the panel has to find the text object itself when it is
    // enabled.
    EXPECT_EQ(panel.get<aysRateme>()->rmt.get(), &text);
    EXPECT_TRUE(yes.activeSelf());
    EXPECT_TRUE(no.activeSelf());
    EXPECT_FALSE(ok.activeSelf());
}

// Plays each string of answers from a fresh opening and checks where the dialog ends up. The
// meaning of an answer depends on the question showing: a first y only moves on to the second
// question, and a second y opens the review page.
TEST_F(RateMeTest, AnswersWalkTheDialog)
{
    struct Case {
        const char* answers;
        const char* question;
        bool open;
        bool yesShown;
        int neverAsk;
        std::vector<std::string> opened;
    };
    // "reqreviw" becomes 1 only when the first question is answered no. For "ynn", y leads to
    // "^ratemepop", the first n to "^oops" with the yes button hidden, and the second n closes the
    // dialog, with the stored value still 0.
    const Case cases[] = {
        {"y", "^ratemepop", true, true, 0, {}},
        {"yy", "^ratemepop", true, true, 0, {reviewPage}},
        {"yn", "^oops", true, false, 0, {}},
        {"n", "^oops", true, false, 1, {}},
        {"nn", "^oops", false, false, 1, {}},
        {"ynn", "^oops", false, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        // Rows such as "nn" leave "reqreviw" at 1, which would spoil the 0 that "ynn" expects
        // after them.
        world.store().deleteAll();
        RecordingAddressOpener fresh;
        world.services().addressOpener = &fresh;
        // A row may leave the dialog open, and showing an open dialog again would not count as an
        // opening, so it is hidden first.
        dialog.setActive(false);
        dialog.setActive(true);
        for (const char* a = c.answers; *a; ++a) answer(*a);
        EXPECT_EQ(question(), c.question);
        EXPECT_EQ(dialog.activeSelf(), c.open);
        EXPECT_EQ(yes.activeSelf(), c.yesShown);
        if (c.open) {
            const bool sorry = std::string(c.question) == "^oops";
            EXPECT_EQ(no.activeSelf(), !sorry) << "the sorry has no no";
            EXPECT_EQ(ok.activeSelf(), sorry) << "the sorry closes by its own button";
        }
        EXPECT_EQ(world.store().getInt("reqreviw"), c.neverAsk);
        EXPECT_EQ(fresh.opened(), c.opened);
        // The local opener ends with this pass, so the world is pointed back at the fixture's
        // before that.
        world.services().addressOpener = &opener;
    }
}

// The sorry hides yes and no and shows ok, and closing leaves them that way. Opening must
// therefore restore all three and not just the question.
TEST_F(RateMeTest, ReopeningAfterOopsStartsOver)
{
    answer('n');
    answer('n');
    ASSERT_FALSE(dialog.activeSelf());
    dialog.setActive(true);
    EXPECT_EQ(question(), "^dyLike");
    EXPECT_TRUE(yes.activeSelf());
    EXPECT_TRUE(no.activeSelf());
    EXPECT_FALSE(ok.activeSelf());
}

// A part of the dialog renamed in the scene is named in the log, once per
// class that needs it, and the step is skipped; the rest of the dialog works.
TEST_F(RateMeTest, ARenamedPartOfTheDialogIsLoggedOnceByEachClassThatNeedsIt)
{
    // Counts the log lines that contain the given text, so that a repeated complaint shows up as 2
    // and not merely as present.
    const auto linesWith = [](const std::string& part) {
        const auto& lines = log().lines();
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    // The fixture has already opened the dialog once with the right names. The rename followed by
    // clearing the log leaves only complaints caused by the missing part.
    ok.setName("okay");
    log().clear();
    // Two rounds, because a complaint made on every opening or every answer would then be counted
    // twice.
    for (int round = 0; round < 2; ++round) {
        dialog.setActive(false);
        dialog.setActive(true);
        answer('n');
        EXPECT_EQ(question(), "^oops");
        EXPECT_FALSE(yes.activeSelf());
        EXPECT_TRUE(dialog.activeSelf());
    }
    EXPECT_EQ(linesWith("aysRateme: expected object \"rateme/aysRateme/ok\" is missing"), 1);
    EXPECT_EQ(linesWith("Destroyer_vesk: expected object \"rateme/aysRateme/ok\" is missing"), 1);

    text.setName("question");
    dialog.setActive(false);
    dialog.setActive(true);
    // The text object still exists under its new name, so a reference kept from the earlier
    // opening would still reach it. Null shows that the lookup is made afresh on each opening.
    EXPECT_EQ(panel.get<aysRateme>()->rmt.get(), nullptr);
    EXPECT_EQ(linesWith("aysRateme: expected object \"rateme/ratemepop/ratemeText\" is missing"), 1);
}

// The closer sits on an unrelated popup. With the rate-me dialog hidden, it closes its own object
// and leaves "reqreviw" unset, so the no answer is not recorded by mistake.
TEST_F(RateMeTest, TheCloserActsAsAPlainCloseWhenTheDialogIsHidden)
{
    auto& other = world.createObject("popup");
    auto& close = other.add<Destroyer_vesk>();
    dialog.setActive(false);
    close.disActive();
    EXPECT_FALSE(other.activeSelf());
    EXPECT_EQ(world.store().getInt("reqreviw"), 0);
}

// Links are made as children of "links", the parent a link may close, while "title" stands outside
// it as a separate target.
class LinkTest : public testing_support::WorldTest {
protected:
    RecordingAddressOpener opener;
    SceneObject& box = world.createObject("links");
    SceneObject& title = world.createObject("title");

    LinkTest() { world.services().addressOpener = &opener; }
    ~LinkTest() override { world.services().addressOpener = nullptr; }

    buttonUrl& link(const std::string& name, const std::string& url)
    {
        auto& b = world.createObject(name, &box).add<buttonUrl>();
        b.url = url;
        return b;
    }
};

TEST_F(LinkTest, ALinkOpensItsAddressOrClosesItsParent)
{
    struct Case {
        const char* url;
        bool closeParent;
        bool parentShown;
        std::vector<std::string> opened;
    };
    // The address decides first: with one present the parent stays open even though closeParent is
    // true. Only an empty address looks at the flag, so the two empty rows differ just in whether
    // the parent closes. A refused address still counts as present.
    const Case cases[] = {
        {"https://veskelin.example/news", true, true, {"https://veskelin.example/news"}},
        {"", true, false, {}},
        {"", false, true, {}},
        {"file:///etc/passwd", true, true, {}},  // refused by the opener, parent stays
    };
    for (const Case& c : cases) {
        RecordingAddressOpener fresh;
        world.services().addressOpener = &fresh;
        // The row with an empty address and closeParent set hides the box, so each pass shows it
        // again.
        box.setActive(true);
        buttonUrl& b = link("link", c.url);
        b.nullUrlCloseParent = c.closeParent;
        b.go();
        EXPECT_EQ(box.activeSelf(), c.parentShown) << c.url;
        EXPECT_EQ(fresh.opened(), c.opened) << c.url;
        world.destroy(b.object());
        frames();
        world.services().addressOpener = &opener;
    }
}

TEST_F(LinkTest, GoAndCloseHidesTheOtherTargetToo)
{
    buttonUrl& b = link("link", "https://veskelin.example/a");
    b.goNclose = true;
    b.goNcloseTg = title.ref();
    b.go();
    EXPECT_FALSE(title.activeSelf());
}

// Only the object's name "voteMe" sets this link apart from the others, as no field besides the
// address is set. Renaming the object in a scene would lose the stored vote and the hiding.
TEST_F(LinkTest, TheVoteIconIsUsedOnce)
{
    buttonUrl& vote = link("voteMe", "https://veskelin.example/vote");
    vote.go();
    EXPECT_EQ(world.store().getInt("isvote"), 1);
    EXPECT_FALSE(vote.object().activeSelf());
    EXPECT_EQ(opener.opened(), std::vector<std::string>{"https://veskelin.example/vote"});
}

TEST_F(LinkTest, OpenShowsItsTargetAndEnablingMakesTheButtonUsable)
{
    auto& holder = world.createObject("more", &box);
    // Hidden before the components are added, so that the later activation is what turns
    // interactable from false to true.
    holder.setActive(false);
    holder.add<UiButton>().interactable = false;
    auto& b = holder.add<buttonUrl>();
    b.uiTarget = title.ref();
    title.setActive(false);
    holder.setActive(true);
    EXPECT_TRUE(holder.get<UiButton>()->interactable);
    b.open();
    EXPECT_TRUE(title.activeSelf());
}

// Using the notice clears both stored strings and hides "checkYo" whether or not it has an
// address. The address only decides between opening the page and closing the parent.
TEST_F(LinkTest, TheUpdateNoticeIsForgottenOnceUsed)
{
    for (const char* url : {"https://veskelin.example/update", ""}) {
        // Written on each pass, since goUrl empties both; otherwise the second pass would check
        // strings that were already empty.
        world.store().setString("getMessage", "v2 is out");
        world.store().setString("getMessageUrl", "https://veskelin.example/update");
        auto& check = world.createObject("checkYo");
        box.setActive(true);
        auto& notice = world.createObject("updatenewv", &box).add<buttonUrlFcm>();
        notice.url = url;
        notice.goUrl();
        EXPECT_EQ(world.store().getString("getMessage"), "") << url;
        EXPECT_EQ(world.store().getString("getMessageUrl"), "") << url;
        EXPECT_FALSE(check.activeSelf()) << url;
        EXPECT_EQ(box.activeSelf(), *url != '\0') << "with no address the notice's parent closes";
        world.destroy(check);
        world.destroy(notice.object());
        frames();
    }
    // The opener is shared by both passes, so a single entry also shows that the empty address
    // opened nothing.
    EXPECT_EQ(opener.opened(), std::vector<std::string>{"https://veskelin.example/update"});
}

class IconTest : public testing_support::WorldTest {
protected:
    SceneObject& state = world.createObject("state");
    eventCon& game = state.add<eventCon>();
    SceneObject& panel = world.createObject("promo");

    // Hides the panel, adds the shuffler and fills its groups with hidden icons. Nothing is drawn
    // until the caller activates the panel, which leaves time to set the run count and the stored
    // vote.
    iconShuffle& shuffle(const std::vector<std::string>& names, const std::vector<std::string>& rewards = {})
    {
        panel.setActive(false);
        auto& s = panel.add<iconShuffle>();
        auto group = [&](const std::vector<std::string>& of) {
            iconShuffle::Group g;
            for (const std::string& n : of) {
                auto& icon = world.createObject(n, &panel);
                icon.setActive(false);
                g.push_back(icon.ref());
            }
            return g;
        };
        s.icons = group(names);
        s.icons_reward = group(rewards);
        return s;
    }
    // Counts the icons' own active flags, so the result does not depend on whether the panel
    // itself is showing.
    int shown() const
    {
        int n = 0;
        for (const auto& c : panel.children()) n += c->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(IconTest, OneIconOfEachGroupIsShown)
{
    // The second group has one icon, so "c" must be drawn every time, and as the reward group is
    // drawn last it is also what oo refers to.
    iconShuffle& s = shuffle({"a", "b"}, {"c"});
    panel.setActive(true);
    ASSERT_EQ(s.iconss.size(), 2u);
    EXPECT_EQ(shown(), 2);
    EXPECT_TRUE(panel.findChild("c")->activeSelf());
    EXPECT_EQ(s.oo.get(), panel.findChild("c")) << "the icon drawn last";
    // An icon left active from the previous showing would push the count to 3 as soon as the first
    // group drew its other icon.
    for (int again = 0; again < 10; ++again) {
        panel.setActive(false);
        panel.setActive(true);
        EXPECT_EQ(shown(), 2) << "shown again, still one icon of each group";
    }
}

TEST_F(IconTest, ASpentVoteIconGivesWayOnlyAfterTwentyRuns)
{
    struct Case {
        int runs;
        int voted;
        bool voteCanShow;
    };
    // The limit is strict: with a vote stored, 21 runs rule the vote icon out while 20 still allow
    // it. Without a stored vote, 21 runs make no difference.
    for (const Case c : {Case{21, 1, false}, Case{20, 1, true}, Case{21, 0, true}}) {
        int voteShown = 0;
        // The draw is random, so one round proves little. If each of the three icons is equally
        // likely, missing the vote icon in all 30 rounds has a chance of (2/3)^30, about 5 in a
        // million.
        for (int round = 0; round < 30; ++round) {
            // Loops over a copy of the child list, because destroying children can change the list
            // being walked. The old shufflers go too, or they would draw as well when the panel is
            // shown.
            for (const auto& child : std::vector(panel.children())) world.destroy(*child);
            for (auto* old : panel.getAll<iconShuffle>()) world.destroy(*old);
            frames();
            game.playTotalCount = c.runs;
            world.store().setInt("isvote", c.voted);
            // The vote icon last, so a redraw from the group's other icons is checked too.
            shuffle({"share", "more", "voteMe"});
            panel.setActive(true);
            EXPECT_EQ(shown(), 1);
            voteShown += panel.findChild("voteMe")->activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(voteShown > 0, c.voteCanShow) << c.runs << " runs, isvote " << c.voted;
    }
}

// With no other icon to redraw from, the group stays empty instead of falling back on the spent
// one, and the reward group still shows its own.
TEST_F(IconTest, AGroupOfOnlyASpentVoteIconShowsNothing)
{
    game.playTotalCount = 30;
    world.store().setInt("isvote", 1);
    shuffle({"voteMe"}, {"gift"});
    panel.setActive(true);
    EXPECT_FALSE(panel.findChild("voteMe")->activeSelf());
    EXPECT_TRUE(panel.findChild("gift")->activeSelf());
    EXPECT_EQ(shown(), 1);
}

} // namespace
