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
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, amount);
    return std::string(buffer, result.ptr);
}

void setLayerDeep(SceneObject& object, int layer)
{
    object.setLayer(layer);
    for (const auto& child : object.children()) setLayerDeep(*child, layer);
}
} // namespace

const ClassInfo& AdManager::info()
{
    static const ClassInfo info = ClassBuilder<AdManager>("AdManager")
                                      .fields()
                                      .operation("rewardShow", &AdManager::rewardShow)
                                      .operation("readyRwd", &AdManager::readyRwd)
                                      .operation("bosang", &AdManager::bosang)
                                      .sequence("bosangEft", &AdManager::bosangEft)
                                      .build();
    return info;
}

void AdManager::onStart()
{
    if (cloudRemocon* remote = cloudRemocon::instance()) videok = static_cast<int>(remote->intersAdAprN.get());
    if (!world().find("omn")) {
        // The network's option to pause the application during an ad is an
        // iOS one; the desktop's provider has nothing to switch.
        rewardBasedVideo = services().rewardVideo;
        if (rewardBasedVideo) {
            rewardBasedVideo->initialize(ad_ids::publisherId);
            request = AdRequest{};
            subscribe();
            requestVideo();
        }
        adsSetUp_ = true;
    }
    if (SceneObject* basic = world().find("basic")) basi = basic->ref();
    if (SceneObject* canvas = world().find("Canvas")) cvs = canvas->ref();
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
    events.rewarded = [self](const std::string& type, double amount) {
        log().line("User rewarded with: " + amountText(amount) + " " + type);
        if (AdManager* m = self.get()) m->bosang();
    };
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
    bName = std::move(nm);
    if (rewardBasedVideo && rewardBasedVideo->isLoaded()) {
        rewardBasedVideo->show();
        return;
    }
    showNotReady();
}

void AdManager::showNotReady()
{
    SceneObject* top = world().find("CanvasTop");
    SceneObject* panel = top ? top->findChild("message_sm") : nullptr;
    if (!panel) return;
    panel->setActive(true);
    SceneObject* message = panel->findChild("messageText");
    if (LocalizedText* text = message ? message->get<LocalizedText>() : nullptr) {
        text->key = "^nreadyAd";
        text->refresh();
    }
}

void AdManager::readyRwd(std::string rwds)
{
    if (!adsSetUp_ || !rewardBasedVideo || !rewardBasedVideo->isLoaded()) return;
    SceneObject* button = world().find(rwds);
    if (UiButton* press = button ? button->get<UiButton>() : nullptr) press->interactable = true;
}

void AdManager::bosang()
{
    rwdAdLoaded = false;
    eventCon* state = eventCon::instance();
    if (bName == "rwdBt_heart") {
        const SceneObject* effect = world().findTemplate("heartAdd");
        heart_reward::grant(world(), effect, object().position(), object().rotation());
    } else if (bName == "rewardAd" || bName == "inters30") {
        startSequence(rwdCoin(ran), "rwdCoin");
        // The flower video's own item ("rr_reward") shows while its flowers count up.
        if (bName == "rewardAd") startSequence(bosangEft(bName), "bosangEft");
        amoun = ran;
        if (state) {
            addSaturating(state->flowerN, amoun);
            world().store().setInt("flowerN", state->flowerN);
        }
    } else if (bName == "continueAd") {
        for (SceneObject* panel : world().findAllWithTag("uiAutoX")) panel->setActive(false);
        world().time().setTimeScale(0);
        for (SceneObject* boss : world().findAllWithTag("boss")) {
            if (auto* animator = boss->get<Animator>()) animator->updateMode = AnimatorUpdateMode::Scaled;
        }
    }
    if (state) addSaturating(state->rwdView, 1);
}

Sequence AdManager::rwdCoin(Protected<int> n)
{
    co_await waitReal(0.5);
    SceneObject* basicObject = world().find("basic");
    SceneObject* counterObject = world().find("coinN");
    const Ref<SceneObject> basic = basicObject ? basicObject->ref() : Ref<SceneObject>{};
    const Ref<Text> counter = counterObject && counterObject->get<Text>() ? counterObject->get<Text>()->ref<Text>() : Ref<Text>{};
    if (SceneObject* gem = world().findTemplate("rr_gem_rwd")) rwdcoi = gem->ref();
    while (n > 0) {
        SceneObject* effect = nullptr;
        SceneObject* parent = basic.get();
        if (SceneObject* gem = rwdcoi.get(); gem && parent) {
            if (Camera* camera = Camera::main()) {
                if (SceneObject* spot = world().find("itemObInstPo")) {
                    effect = &world().instantiate(*gem, {spot->position(), camera->object().rotation(), parent});
                }
            } else if (SceneObject* spot = world().find("uiObjPosi")) {
                effect = &world().instantiate(*gem, {spot->position() + Vec3{0, -0.5f, -3}, object().rotation(), parent});
                if (SceneObject* first = effect->child(0)) first->setLayer(overUiLayer);
            }
        }
        SceneObject* gemChild = effect ? effect->findChild("gem") : nullptr;
        if (Animator* animator = gemChild ? gemChild->get<Animator>() : nullptr) animator->setTrigger("get");
        if (Text* text = counter.get()) {
            const std::optional<int> shown = number_text::parseInt(text->text());
            if (!shown) {
                log().line("AdManager: the flower counter \"coinN\" shows \"" + text->text() +
                           "\", not a number; the count-up starts from 0");
            }
            text->setText(std::to_string(shown.value_or(0) + 1));
        }
        co_await waitReal(0.2);
        n = n - 1;
    }
}

Sequence AdManager::bosangEft(std::string nm)
{
    const bool overUi = world().find("overUiCamera") != nullptr;
    if (SceneObject* spot = world().find(overUi ? "uiObjPosi" : "itemObInstPo")) uiobposi = spot->position();
    co_await endOfFrame();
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
    if (SceneObject* old = world().find("objitemui")) world().destroy(*old);
    SceneObject* roll = world().find("rollobj");
    if (!roll) {
        roll = &world().createObject("rollobj", basi.get());
        roll->setPosition(uiobposi);
        auto& animator = roll->add<Animator>();
        if (auto set = world().resources().find<AnimationSet>("animator/tamrelNewLogo")) animator.setAnimationSet({"animator/tamrelNewLogo", set});
    }
    SceneObject& copy = world().instantiate(*item, {uiobposi, object().rotation(), roll});
    if (auto* body = copy.get<Body3D>()) world().destroy(*body);
    copy.setName("objitemui");
    copy.setTag("Untagged");
    if (overUi) setLayerDeep(copy, overUiLayer);
    if (SceneObject* sparkle = copy.findChild("ptc")) sparkle->setActive(true);
}
