/*
 * Reads the remote settings and applies them to the title as a rate-me badge and a notice that a
 * newer version exists. onCreate fills appVcode and canv, which dlystt depends on, and starts the
 * fetch. onEnable then runs dlystt, with frcCheck limiting it to one pass per instance. One
 * instance is kept across scene loads through the static _instance. Without a remote service the
 * setting fields keep the values they already had.
 */
#include "services/cloudRemocon.hpp"

#include "platform/core/AppInfo.hpp"
#include "platform/services/RemoteConfig.hpp"
#include "platform/services/Services.hpp"
#include "platform/store/ProtectedCodec.hpp"
#include "platform/ui/LocalizedText.hpp"
#include "services/StorePage.hpp"
#include "ui/buttonUrlFcm.hpp"

#include <cassert>
#include <cctype>
#include <limits>

using namespace platform;

Ref<cloudRemocon> cloudRemocon::_instance;

namespace {
constexpr std::int64_t maxRemoteCount = 1000;

// The notice's text may sit on the notice itself or on a child of it.
LocalizedText* localizedTextIn(SceneObject& object)
{
    if (auto* text = object.get<LocalizedText>()) return text;
    // Depth first: a child's whole subtree is searched before the next child, and the first text
    // found wins.
    for (const auto& child : object.children()) {
        if (LocalizedText* text = localizedTextIn(*child)) return text;
    }
    return nullptr;
}
} // namespace

const ClassInfo& cloudRemocon::info()
{
    static const ClassInfo info = ClassBuilder<cloudRemocon>("cloudRemocon")
                                      .field("appVcode", &cloudRemocon::appVcode)
                                      .field("updatCheck", &cloudRemocon::updatCheck)
                                      .field("canv", &cloudRemocon::canv)
                                      .field("intersAd", &cloudRemocon::intersAd)
                                      .field("intersAdAprN", &cloudRemocon::intersAdAprN)
                                      .field("luckluck", &cloudRemocon::luckluck)
                                      .field("getgemN", &cloudRemocon::getgemN)
                                      .field("titleRateme", &cloudRemocon::titleRateme)
                                      .field("frcCheck", &cloudRemocon::frcCheck)
                                      .operation("dlystt", &cloudRemocon::dlystt)
                                      .build();
    return info;
}

cloudRemocon* cloudRemocon::instance()
{
    if (!_instance) {
        if (auto* found = platform::world().findFirst<cloudRemocon>()) _instance = found->ref<cloudRemocon>();
    }
    return _instance.get();
}

long long cloudRemocon::versionCode(const std::string& versionText)
{
    long long code = 0;
    for (char c : versionText) {
        if (c == '.') continue;
        assert(std::isdigit(static_cast<unsigned char>(c)) && "the version text must consist of digits and dots");
        // Appends one decimal digit: for "1.2.5" the code runs 1, 12, 125. An empty text gives 0.
        code = code * 10 + (c - '0');
    }
    return code;
}

void cloudRemocon::onCreate()
{
    if (!_instance) {
        _instance = ref<cloudRemocon>();
        world().dontDestroyOnLoad(object());
    } else if (_instance.get() != this) {
        // There is no return here on purpose of the steps below: the kept instance has frcCheck
        // set and refers to the canvas it was created with, so the new one has to find the
        // reloaded scene's "Canvas" for its title to be set up.
        world().destroy(object());
    }
    if (auto canvas = world().find<SceneObject>("Canvas", expect(*this))) canv = canvas;
    appVcode = versionCode(applicationVersion());
    RemoteConfig* remote = services().remoteConfig;
    if (!remote) return;
    // The default for updatCheck is this build's own code, so with no remote value version 1.2.5
    // compares 125 < 125 in dlystt and no notice appears.
    remote->setDefaults({{"intersAd", std::int64_t{2}},
                         {"intersAdAprN", std::int64_t{3}},
                         {"titleRateme", true},
                         {"updatCheck", std::int64_t{appVcode}}});
    // Counts of restarts, and a version code that its 32-bit field holds unchanged.
    remote->setRanges({{"intersAd", {0, maxRemoteCount}},
                       {"intersAdAprN", {0, maxRemoteCount}},
                       {"updatCheck", {0, std::numeric_limits<std::int32_t>::max()}}});
    // Only the log line and the activation: the values are read by the next
    // instance, never by this one.
    remote->fetch([remote](const FetchOutcome& task) {
        // The callback holds remote and not this, because the instance that started the fetch may
        // be destroyed before the answer comes.
        log().line(std::string("remote configuration fetch: completed ") + (task.completed ? "true" : "false") + ", cancelled " +
                   (task.cancelled ? "true" : "false") + ", faulted " + (task.faulted ? "true" : "false"));
        remote->activateFetched();
    });
}

void cloudRemocon::onEnable()
{
    if (!frcCheck) dlystt();
}

void cloudRemocon::dlystt()
{
    RemoteConfig* remote = services().remoteConfig;
    if (remote) {
        intersAd = remote->getLong("intersAd");
        intersAdAprN = remote->getLong("intersAdAprN");
        titleRateme = remote->getBool("titleRateme");
    }
    // Parts of the title under the canvas this instance was made with.
    const auto titlePart = [this](std::string_view path) -> Ref<SceneObject> {
        // When the canvas no longer exists the result is an empty Ref, and the callers skip that
        // part of the title.
        if (SceneObject* canvas = canv.get()) return canvas->find<SceneObject>(path, expect(*this));
        return {};
    };
    if (auto badge = titlePart("title/ratemeTitle")) {
        // The badge needs both the remote flag and a stored "reqreviw" of 0; if either fails, a
        // badge that is active gets hidden.
        if (titleRateme && world().store().getInt("reqreviw") == 0) {
            badge->setActive(true);
        } else if (badge->activeSelf()) {
            badge->setActive(false);
        }
    }
    // Keeps the low 32 bits as a signed number: 130 stays 130, while 4294967301 would become 5.
    if (remote) updatCheck = static_cast<std::int32_t>(static_cast<std::uint32_t>(remote->getLong("updatCheck")));
    if (appVcode < updatCheck) {
        if (auto notice = titlePart("title/updatenewv")) {
            notice->setActive(true);
            // The notice is already shown at this point, so a missing link or text component only
            // leaves that piece as it was.
            if (auto* link = notice->get<buttonUrlFcm>()) link->url = store_page::address();
            if (LocalizedText* text = localizedTextIn(*notice)) {
                text->key = "^fcmUpdate_shot";
                text->refresh();
            }
        }
    }
    // Set even without a remote service, so enabling this instance again does not repeat the
    // setup.
    frcCheck = true;
}
