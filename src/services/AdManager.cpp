/*
 * Takes one rewarded video from loading to payout. onStart takes the slot from the services,
 * subscribes and asks for a load; the loaded event turns on the waiting buttons, and rewardShow()
 * notes the wanted reward in bName and opens the video. The rewarded event carries no reward name
 * of the game, so bosang() reads bName to decide what to grant, and the closed event asks for the
 * next video. Flower rewards are booked at once, while the two sequences only show them on screen.
 */
#include "services/AdManager.hpp"

#include "core/NumberText.hpp"
#include "core/eventCon.hpp"
#include "platform/anim/AnimationSet.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/math/Saturating.hpp"
#include "platform/physics3d/Body3D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/services/Services.hpp"
#include "platform/store/ProtectedCodec.hpp"
#include "platform/ui/LocalizedText.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiButton.hpp"
#include "services/AdIds.hpp"
#include "services/HeartReward.hpp"
#include "services/netAdCall_vesk.hpp"
#include "services/cloudRemocon.hpp"

#include <charconv>

using namespace platform;

namespace {
constexpr int overUiLayer = 14;

// The amount in its shortest decimal form: 10 shows as "10", 2.5 as "2.5".
std::string amountText(double amount)
{
    // The shortest form of a double takes at most 24 characters, so 32 are enough and the
    // conversion can't run out of room. to_chars writes no closing zero, hence the string is built
    // from the range up to result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, amount);
    return std::string(buffer, result.ptr);
}

// Sets the object and then its children, down to the last level, because setting the layer of the
// top object alone would leave its children on their own layers.
void setLayerDeep(SceneObject& object, int layer)
{
    object.setLayer(layer);
    for (const auto& child : object.children()) setLayerDeep(*child, layer);
}
} // namespace

const ClassInfo& AdManager::info()
{
    static const ClassInfo info = ClassBuilder<AdManager>("AdManager")
                                      .field("rewardRequesting", &AdManager::rewardRequesting)
                                      .field("rwdAdLoaded", &AdManager::rwdAdLoaded)
                                      .field("ran", &AdManager::ran)
                                      .field("basi", &AdManager::basi)
                                      .field("cvs", &AdManager::cvs)
                                      .field("videok", &AdManager::videok)
                                      .field("amoun", &AdManager::amoun)
                                      .field("brasn", &AdManager::brasn)
                                      .field("alreadyGetCoin", &AdManager::alreadyGetCoin)
                                      .field("bName", &AdManager::bName)
                                      .field("contiCountPz", &AdManager::contiCountPz)
                                      .field("rwdcoi", &AdManager::rwdcoi)
                                      .field("uiobposi", &AdManager::uiobposi)
                                      .operation("rewardShow", &AdManager::rewardShow)
                                      .operation("readyRwd", &AdManager::readyRwd)
                                      .operation("bosang", &AdManager::bosang)
                                      .sequence("bosangEft", &AdManager::bosangEft)
                                      .build();
    return info;
}

void AdManager::onStart()
{
    // Without a remote configuration videok keeps the value it has.
    if (cloudRemocon* remote = cloudRemocon::instance()) videok = static_cast<int>(remote->intersAdAprN.get());
    if (!world().find("omn")) {
        // The network's option to pause the application during an ad is an
        // iOS one; the desktop's provider has nothing to switch.
        rewardBasedVideo = services().rewardVideo;
        if (rewardBasedVideo) {
            rewardBasedVideo->initialize(ad_ids::publisherId);
            request = AdRequest{};
            // The handlers are set before the first load is asked for, so its loaded or failed
            // event finds them in place.
            subscribe();
            requestVideo();
        }
        // Set even when there is no video service: rewardShow() then still answers a press with
        // the "not ready" message, whereas in a scene with "omn" it returns silently.
        adsSetUp_ = true;
    }
    if (auto basic = world().find<SceneObject>("basic", expect(*this))) basi = basic;
    if (auto canvas = world().find<SceneObject>("Canvas", expect(*this))) cvs = canvas;
}

// The slot outlives this behaviour's scene: each handler holds a checked
// handle and does nothing once the manager is gone.
void AdManager::subscribe()
{
    Ref<AdManager> self = ref<AdManager>();
    RewardVideo::Events events;
    events.loaded = [self] {
        log().line("HandleRewardBasedVideoLoaded event received");
        if (AdManager* m = self.get()) {
            m->rwdAdLoaded = true;
            // Buttons shown before the video was ready turn on now.
            for (netAdCall_vesk* button : m->world().findAll<netAdCall_vesk>()) {
                if (button->isActiveAndEnabled()) m->readyRwd(button->object().name());
            }
        }
    };
    events.failedToLoad = [](const std::string& message) { log().line("Rewarded video ad failed to load: " + message); };
    events.opening = [] { log().line("HandleRewardBasedVideoOpened event received"); };
    events.started = [] { log().line("HandleRewardBasedVideoStarted event received"); };
    // The type and amount reported by the network go into the log and nowhere else; what is
    // granted follows from bName and ran.
    events.rewarded = [self](const std::string& type, double amount) {
        log().line("User rewarded with: " + amountText(amount) + " " + type);
        if (AdManager* m = self.get()) m->bosang();
    };
    // The next load hangs on closing and not on the reward, so a video that was closed without a
    // reward is replaced as well.
    events.closed = [self] {
        log().line("HandleRewardBasedVideoClosed event received");
        if (AdManager* m = self.get()) m->requestVideo();
    };
    events.leftApplication = [] { log().line("HandleRewardBasedVideoLeftApplication event received"); };
    rewardBasedVideo->setEvents(std::move(events));
}

void AdManager::requestVideo()
{
    if (!rewardBasedVideo) return;
    rewardBasedVideo->load(request, ad_ids::rewardedAdUnitId);
    rewardRequesting = true;
}

void AdManager::rewardShow(std::string nm)
{
    if (!adsSetUp_) return;
    // Stored before the video opens, because bosang() reads it when the reward event arrives in a
    // later frame. It is also overwritten when no video is ready.
    bName = std::move(nm);
    if (rewardBasedVideo && rewardBasedVideo->isLoaded()) {
        rewardBasedVideo->show();
        return;
    }
    showNotReady();
}

void AdManager::showNotReady()
{
    auto top = world().find<SceneObject>("CanvasTop", expect(*this));
    if (!top) return;
    auto panel = top->find<SceneObject>("message_sm", expect(*this));
    if (!panel) return;
    panel->setActive(true);
    if (auto text = panel->find<LocalizedText>("messageText", expect(*this))) {
        text->key = "^nreadyAd";
        text->refresh();
    }
}

// Turns a button on but never off. The slot is asked again here, so a call made before a video is
// loaded changes nothing.
void AdManager::readyRwd(std::string rwds)
{
    if (!adsSetUp_ || !rewardBasedVideo || !rewardBasedVideo->isLoaded()) return;
    if (auto press = world().find<UiButton>(rwds, expect(*this))) press->interactable = true;
}

void AdManager::bosang()
{
    // The loaded video has been used up; the next loaded event sets the flag again.
    rwdAdLoaded = false;
    eventCon* state = eventCon::instance();
    if (bName == "rwdBt_heart") {
        const SceneObject* effect = world().findTemplate("heartAdd");
        heart_reward::grant(*this, effect);
    } else if (bName == "rewardAd" || bName == "inters30") {
        // The count-up gets a copy of ran and changes just the shown number. The real total is
        // raised and stored below without waiting for it, so a count-up cut short costs no
        // flowers.
        startSequence(rwdCoin(ran), "rwdCoin");
        // The flower video's own item ("rr_reward") shows while its flowers count up.
        if (bName == "rewardAd") startSequence(bosangEft(bName), "bosangEft");
        amoun = ran;
        if (state) {
            // With ran at 5, a total of 12 becomes 17 at once; near the int limit the sum stops
            // there instead of turning negative.
            addSaturating(state->flowerN, amoun);
            world().store().setInt("flowerN", state->flowerN);
        }
    } else if (bName == "continueAd") {
        for (SceneObject* panel : world().findAllWithTag("uiAutoX")) panel->setActive(false);
        world().time().setTimeScale(0);
        for (SceneObject* boss : world().findAllWithTag("boss")) {
            // Animators in the Scaled mode follow the time scale, so the bosses stand still at the
            // 0 set above; in an unscaled mode they would keep moving.
            if (auto* animator = boss->get<Animator>()) animator->updateMode = AnimatorUpdateMode::Scaled;
        }
    }
    // Counts every reported view, also one whose name matched no branch above.
    if (state) addSaturating(state->rwdView, 1);
}

// Adds one to the shown counter per flower, with a gem when its template, parent and spot are
// there. With n at 5 it waits 0.5 s and then five times 0.2 s, 1.5 s in all; an n of 0 or less
// ends after the first wait. The objects are held as handles and asked again on each turn, since
// they may be destroyed during a wait.
Sequence AdManager::rwdCoin(Protected<int> n)
{
    co_await waitReal(0.5);
    const Ref<SceneObject> basic = world().find<SceneObject>("basic", expect(*this));
    const Ref<Text> counter = world().find<Text>("coinN", expect(*this));
    if (SceneObject* gem = world().findTemplate("rr_gem_rwd")) rwdcoi = gem->ref();
    while (n > 0) {
        SceneObject* effect = nullptr;
        SceneObject* parent = basic.get();
        if (SceneObject* gem = rwdcoi.get(); gem && parent) {
            // The else below belongs to this camera test: with a main camera but no "itemObInstPo"
            // this turn shows no gem, and the "uiObjPosi" spot is not tried.
            if (Camera* camera = Camera::main()) {
                if (auto spot = world().find<SceneObject>("itemObInstPo", expect(*this))) {
                    effect = &world().instantiate(*gem, {spot->position(), camera->object().rotation(), parent});
                }
            } else if (auto spot = world().find<SceneObject>("uiObjPosi", expect(*this))) {
                effect = &world().instantiate(*gem, {spot->position() + Vec3{0, -0.5f, -3}, object().rotation(), parent});
                if (SceneObject* first = effect->child(0)) first->setLayer(overUiLayer);
            }
        }
        // The gem's "get" animation is optional: the shipped gem is a still sprite.
        if (effect) {
            if (auto animator = effect->find<Animator>("gem")) animator->setTrigger("get");
        }
        if (Text* text = counter.get()) {
            const std::optional<int> shown = number_text::parseInt(text->text());
            if (!shown) {
                log().line("AdManager: the flower counter \"coinN\" shows \"" + text->text() +
                           "\", not a number; the count-up starts from 0");
            }
            // A text that is not a number becomes 1, so the next turn reads it normally and the
            // message above isn't repeated for it. A counter at "12" ends at "17" after five
            // turns.
            text->setText(std::to_string(shown.value_or(0) + 1));
        }
        co_await waitReal(0.2);
        n = n - 1;
    }
}

// Shows the reward's item at the chosen spot. nm is taken by value so that it is still there after
// the wait; a missing spot leaves uiobposi at its earlier value.
Sequence AdManager::bosangEft(std::string nm)
{
    const bool overUi = world().find("overUiCamera") != nullptr;
    if (auto spot = world().find<SceneObject>(overUi ? "uiObjPosi" : "itemObInstPo", expect(*this))) uiobposi = spot->position();
    co_await endOfFrame();
    // The item name is what stands before the first capital A: "rewardAd" gives "reward" and so
    // the template "rr_reward". A name without an A, such as "inters30", ends the sequence here.
    const std::size_t cut = nm.find('A');
    if (cut == std::string::npos) co_return;
    const std::string itemName = "rr_" + nm.substr(0, cut);
    // Only a plain template name of the asset table, never a path.
    if (itemName.find_first_of("/\\") != std::string::npos || itemName.find("..") != std::string::npos) {
        log().line("AdManager: the reward item \"" + itemName + "\" is not a template name; nothing is shown");
        co_return;
    }
    SceneObject* item = world().findTemplate(itemName);
    if (!item) co_return;
    // The previous item goes before the new copy takes its name, so repeated rewards don't pile
    // up. The "rollobj" parent below is kept and used again.
    if (SceneObject* old = world().find("objitemui")) world().destroy(*old);
    SceneObject* roll = world().find("rollobj");
    if (!roll) {
        roll = &world().createObject("rollobj", basi.get());
        roll->setPosition(uiobposi);
        auto& animator = roll->add<Animator>();
        if (auto set = world().resources().find<AnimationSet>("animator/tamrelNewLogo")) animator.setAnimationSet({"animator/tamrelNewLogo", set});
    }
    SceneObject& copy = world().instantiate(*item, {uiobposi, object().rotation(), roll});
    // Without its body the copy is no longer moved by physics and stays with its parent.
    if (auto* body = copy.get<Body3D>()) world().destroy(*body);
    copy.setName("objitemui");
    // Otherwise the copy would carry the template's tag and turn up in searches by that tag.
    copy.setTag("Untagged");
    if (overUi) setLayerDeep(copy, overUiLayer);
    if (auto sparkle = copy.find<SceneObject>("ptc", expect(*this))) sparkle->setActive(true);
}
