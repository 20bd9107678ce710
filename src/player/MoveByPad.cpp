/*
 * Drives a one-button character that lives on two surfaces: a tap reverses the body's gravity, and
 * touching a hurdle tile turns the character over and settles it there. update() starts a flight
 * and onTriggerBegin() ends it; push tells standing from flying, and usewing limits the wing to
 * one extra reversal per flight. chaScale.y and orGravity carry the orientation between them, and
 * applyGravitySign() brings the second into line with the first. Creation picks the character from
 * eventCon, then onStart() fills the stage from its markers, draws the hearts and dresses the
 * character. The remaining operations and sequences are short timed effects that info() registers
 * by name.
 */
#include "player/MoveByPad.hpp"

#include "core/TitleScreen.hpp"
#include "core/eventCon.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/math/Saturating.hpp"
#include "platform/physics2d/Body2D.hpp"
#include "platform/physics2d/BoxCollider2D.hpp"
#include "platform/physics2d/Contact2D.hpp"
#include "platform/physics2d/PolygonCollider2D.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/UiSystem.hpp"
#include "player/hearts.hpp"
#include "player/miniItems.hpp"
#include "world/fcheck.hpp"
#include "world/sprTrans.hpp"

#include <string>
#include <vector>

using namespace platform;

// The registry is built on the first call and shared by later ones. The strings are the names the
// engine sees, so renaming a C++ member must leave its string alone or scene data using the old
// name no longer matches. wornItemsKey and knockedOut_ are not registered, as they are run-time
// state of this object.
const ClassInfo& MoveByPad::info()
{
    static const ClassInfo info = ClassBuilder<MoveByPad>("MoveByPad")
                                      .field("turnSpeed", &MoveByPad::turnSpeed)
                                      .field("_cc", &MoveByPad::_cc)
                                      .field("_animator", &MoveByPad::_animator)
                                      .field("f1", &MoveByPad::f1)
                                      .field("f2", &MoveByPad::f2)
                                      .field("f3", &MoveByPad::f3)
                                      .field("f4", &MoveByPad::f4)
                                      .field("pistalTang", &MoveByPad::pistalTang)
                                      .field("end", &MoveByPad::end)
                                      .field("pangs", &MoveByPad::pangs)
                                      .field("pangmus", &MoveByPad::pangmus)
                                      .field("endMusic", &MoveByPad::endMusic)
                                      .field("step", &MoveByPad::step)
                                      .field("owo", &MoveByPad::owo)
                                      .field("maxSpeedX", &MoveByPad::maxSpeedX)
                                      .field("maxSpeedY", &MoveByPad::maxSpeedY)
                                      .field("moveForceX", &MoveByPad::moveForceX)
                                      .field("moveForceY", &MoveByPad::moveForceY)
                                      .field("face", &MoveByPad::face)
                                      .field("hearts", &MoveByPad::hearts)
                                      .field("sts", &MoveByPad::sts)
                                      .field("minis", &MoveByPad::minis)
                                      .field("scoree", &MoveByPad::scoree)
                                      .field("clr", &MoveByPad::clr)
                                      .field("outdoorBt1", &MoveByPad::outdoorBt1)
                                      .field("outdoorBt2", &MoveByPad::outdoorBt2)
                                      .field("scr", &MoveByPad::scr)
                                      .field("getItem", &MoveByPad::getItem)
                                      .field("getItem2", &MoveByPad::getItem2)
                                      .field("stargett", &MoveByPad::stargett)
                                      .field("stargetstar", &MoveByPad::stargetstar)
                                      .field("stn", &MoveByPad::stn)
                                      .field("gravity0", &MoveByPad::gravity0)
                                      .field("flip", &MoveByPad::flip)
                                      .field("chaScale", &MoveByPad::chaScale)
                                      .field("push", &MoveByPad::push)
                                      .field("jumSpeed", &MoveByPad::jumSpeed)
                                      .field("orGravity", &MoveByPad::orGravity)
                                      .field("scrPoint", &MoveByPad::scrPoint)
                                      .field("scrtxt", &MoveByPad::scrtxt)
                                      .field("scrtxt1", &MoveByPad::scrtxt1)
                                      .field("wing", &MoveByPad::wing)
                                      .field("usewing", &MoveByPad::usewing)
                                      .field("ht", &MoveByPad::ht)
                                      .field("fcheck", &MoveByPad::fcheck)
                                      .field("delay", &MoveByPad::delay)
                                      .field("ninjaGo", &MoveByPad::ninjaGo)
                                      .field("jumpForce", &MoveByPad::jumpForce)
                                      .field("gravity", &MoveByPad::gravity)
                                      .field("k", &MoveByPad::k)
                                      .field("jumpMax", &MoveByPad::jumpMax)
                                      .field("_speed", &MoveByPad::_speed)
                                      .field("jumpN", &MoveByPad::jumpN)
                                      .field("jumpNmax", &MoveByPad::jumpNmax)
                                      .field("directi", &MoveByPad::directi)
                                      .field("jumpH", &MoveByPad::jumpH)
                                      .field("jH", &MoveByPad::jH)
                                      .field("hurdleH", &MoveByPad::hurdleH)
                                      .field("hH", &MoveByPad::hH)
                                      .field("hurdle", &MoveByPad::hurdle)
                                      .field("frameH", &MoveByPad::frameH)
                                      .field("frame", &MoveByPad::frame)
                                      .field("flm", &MoveByPad::flm)
                                      .field("treeSet", &MoveByPad::treeSet)
                                      .field("invin", &MoveByPad::invin)
                                      .field("flapperdelay", &MoveByPad::flapperdelay)
                                      .field("swingbulletlength", &MoveByPad::swingbulletlength)
                                      .field("hds", &MoveByPad::hds)
                                      .field("length", &MoveByPad::length)
                                      .field("filter", &MoveByPad::filter)
                                      .field("contacts", &MoveByPad::contacts)
                                      .field("dlytrg", &MoveByPad::dlytrg)
                                      .field("hitok", &MoveByPad::hitok)
                                      .field("wig", &MoveByPad::wig)
                                      .field("swordSh", &MoveByPad::swordSh)
                                      .field("ssha_inspd", &MoveByPad::ssha_inspd)
                                      .field("ssha_shalang", &MoveByPad::ssha_shalang)
                                      .field("junpN", &MoveByPad::junpN)
                                      .field("jumpforceIn", &MoveByPad::jumpforceIn)
                                      .field("dumb", &MoveByPad::dumb)
                                      .field("xf", &MoveByPad::xf)
                                      .field("okcliff", &MoveByPad::okcliff)
                                      .field("gate", &MoveByPad::gate)
                                      .field("stageN", &MoveByPad::stageN)
                                      .field("gostage", &MoveByPad::gostage)
                                      .field("bulleagent", &MoveByPad::bulleagent)
                                      .field("bigbulle", &MoveByPad::bigbulle)
                                      .field("lbigbulle", &MoveByPad::lbigbulle)
                                      .field("redbulle", &MoveByPad::redbulle)
                                      .field("bulle", &MoveByPad::bulle)
                                      .field("bullesheck", &MoveByPad::bullesheck)
                                      .field("pistoldelay", &MoveByPad::pistoldelay)
                                      .field("inEnding", &MoveByPad::inEnding)
                                      .operation("stageSetting", &MoveByPad::stageSetting)
                                      .operation("headTrg", &MoveByPad::headTrg)
                                      .operation("flipp", &MoveByPad::flipp)
                                      .operation("regrav", &MoveByPad::regrav)
                                      .operation("jump", &MoveByPad::jump)
                                      .operation("mkhd", &MoveByPad::mkhd)
                                      .sequence("trgdly", &MoveByPad::trgdly)
                                      .sequence("fixposi", &MoveByPad::fixposi)
                                      .sequence("standvel", &MoveByPad::standvel)
                                      .sequence("egncliff", &MoveByPad::egncliff)
                                      .sequence("gateclose", &MoveByPad::gateclose)
                                      .sequence("pistalDelay", &MoveByPad::pistalDelay)
                                      .sequence("runNstop", &MoveByPad::runNstop)
                                      .sequence("flapperDelay", &MoveByPad::flapperDelay)
                                      .sequence("att", &MoveByPad::att)
                                      .sequence("hited", &MoveByPad::hited)
                                      .sequence("kkyac", &MoveByPad::kkyac)
                                      .sequence("rst", &MoveByPad::rst)
                                      .sequence("ending", &MoveByPad::ending)
                                      .build();
    return info;
}

// Looked up afresh at each call, and null when the object has no body, so callers test the result
// before use.
Body2D* MoveByPad::body() const { return object().get<Body2D>(); }

// The order matters: chooseCharacter() moves miniN before showCharacter() reads it. On the title
// the controller is disabled, yet the rest of the function still runs, so chaScale and orGravity
// are set there too.
void MoveByPad::onCreate()
{
    // The score is hidden on the title.
    scr = scoree = world().find<Score>("score");
    clr = canvasChild<SceneObject>("clr");

    const bool onTitle = title_screen::shown(world());
    // The title skips this step, so showing it does not use up a turn in the rotation of
    // characters.
    if (!onTitle) chooseCharacter();
    showCharacter();
    hearts = world().find<SceneObject>("hearts");
    if (onTitle) setEnabled(false);

    // From here on chaScale is the master copy: flips change it and write it back whole, so a
    // local scale set on the object by other code lasts until the next flip. Without a body
    // orGravity keeps its default of 0.
    chaScale = object().localScale();
    if (Body2D* b = body()) orGravity = b->gravityScale;
    if (auto* input = world().subsystem<InputSystem>()) {
        f1 = input->getButtonDown("Fire1");
        f2 = input->getButtonDown("Fire2");
        f3 = input->getButtonDown("Fire3");
        f4 = input->getButtonDown("Fire4");
    }
}

// Each re-creation during play moves on to the next character won so far and
// wraps to the first.
void MoveByPad::chooseCharacter()
{
    eventCon* state = eventCon::instance();
    if (!state) return;
    // The last two sets are not characters. Casting before the subtraction keeps an empty list at
    // -2; an unsigned size would wrap to a huge number and let miniN climb.
    const int characters = static_cast<int>(minis.size()) - 2;
    // With minilang at 2 and enough sets, successive re-creations give miniN 1, 2, 0, 1 and so on.
    if (state->miniN < state->minilang && state->miniN < characters) {
        state->miniN += 1;
    } else {
        state->miniN = 0;
    }
}

// The saved index may outlast the sets of this build: show the nearest
// character and leave the saved value alone.
void MoveByPad::showCharacter()
{
    // Both the saved state and an animator are needed; with either missing the object keeps the
    // look it came with.
    eventCon* state = eventCon::instance();
    Animator* animator = object().get<Animator>();
    if (!state || !animator) return;
    if (minis.empty()) {
        log().line("MoveByPad: \"minis\" is empty; the animator keeps its own set");
        return;
    }
    const int count = static_cast<int>(minis.size());
    int index = state->miniN;
    // Replaces an index outside the list. With 6 sets, 4 are characters: a saved 9 shows set 3 and
    // a saved -1 shows set 0. A list of one or two sets is too short to hold the two extras, so
    // its whole length counts.
    if (index < 0 || index >= count) {
        const int characters = count > 2 ? count - 2 : count;
        index = index < 0 ? 0 : characters - 1;
        log().line("MoveByPad: eventCon.miniN " + std::to_string(state->miniN) + " is beyond \"minis\" (" +
                   std::to_string(count) + " sets); showing set " + std::to_string(index));
    }
    animator->setAnimationSet(minis[static_cast<std::size_t>(index)]);
}

// stageSetting() comes first and places its agents at the position the player has now. ht is
// filled last, after drawHeartRow() has had its turn with the row.
void MoveByPad::onStart()
{
    stageSetting();
    jumpH = object().position().y + jH;
    // These names must match the children of "face" under "njbj_toory", because jump() picks one
    // of them and hides the siblings whose names differ.
    face = {"face 0", "face n", "face j", "face hd"};
    jumSpeed = 0;
    drawHeartRow();
    fcheck = object().find<SceneObject>("fcheck", expect(*this));
    showWornItems();
    wing = object().find<SceneObject>("itms/2", expect(*this));
    ht = liveHearts();
}

// The item string "cha<miniN>": one letter per item position, "0" not owned.
void MoveByPad::showWornItems()
{
    eventCon* state = eventCon::instance();
    SceneObject* items = object().findChild("itms");
    if (!state || !items) return;
    const std::string key = "cha" + std::to_string(state->miniN);
    // Stored before the string is read, so the key is known even when nothing is owned yet.
    wornItemsKey = key;
    const std::string owned = world().store().getString(key);
    // No string means no record for this character, and the items stay as the scene has them.
    if (owned.empty()) return;
    // Everything goes off first, so items beyond the end of a short string stay off as well.
    for (const auto& item : items->children()) item->setActive(false);
    if (owned.size() > items->childCount()) {
        log().line("MoveByPad: item string \"" + key + "\" = \"" + owned + "\" has " + std::to_string(owned.size()) +
                   " positions but \"itms\" has " + std::to_string(items->childCount()) +
                   " items; positions without an item are skipped");
    }
    // The position in the string is the child's name, not its place among the siblings. With
    // "0010" the child named "2" is switched on and the rest stay off. Any letter other than '0'
    // counts as owned.
    for (std::size_t i = 0; i < owned.size(); ++i) {
        if (owned[i] == '0') continue;
        if (SceneObject* item = items->findChild(std::to_string(i))) item->setActive(true);
    }
}

void MoveByPad::update()
{
    // The cheap button test comes first, and a tap that began on the UI is dropped before any
    // state changes, so pressing a HUD button does not also reverse gravity.
    auto* input = world().subsystem<InputSystem>();
    if (!input || !input->getButtonDown("Fire1")) return;
    if (auto* ui = world().subsystem<UiSystem>(); ui && ui->pointerOverUi()) return;
    Body2D* b = body();
    if (!b) return;
    // Take-off from a surface. Clearing push makes the next tap count as a tap in flight, and
    // headTrg(1) wakes the trigger boxes so that the opposite surface can be noticed. chaScale is
    // left alone, as the turn happens on landing.
    if (push) {
        push = false;
        b->gravityScale = -b->gravityScale;
        headTrg(1);
        return;
    }
    // In flight a tap works through the wing alone, and usewing refuses a second one until a
    // landing clears it.
    SceneObject* wingItem = wing.get();
    if (!wingItem || !wingItem->activeInHierarchy() || usewing) return;
    usewing = true;
    Vec3 wingScale = wingItem->localScale();
    // The doubled width shows the wing spread; onTriggerBegin() folds it again.
    wingItem->setLocalScale({wingScale.x * 2, wingScale.y, wingScale.z});
    playWingSound();
    // Speed gained so far is dropped, so the reversed gravity starts from rest instead of first
    // having to brake the body.
    b->velocity = {};
    b->gravityScale = -b->gravityScale;
    headTrg(1);
    // The character now heads back to the surface it left, and the landing will flip chaScale.y
    // once more. Flipping here cancels that out: from 1, the wing gives -1 and landing on the
    // floor gives 1 again, upright. Without this step it would land upside down.
    chaScale.y = -chaScale.y;
    object().setLocalScale(chaScale);
}

void MoveByPad::onTriggerBegin(const Contact2D& contact)
{
    // The course's enemies and heart pick-ups are trigger colliders, so that
    // they never close the way; touching them is handled as a contact.
    if (contact.object && (contact.object->compareTag("enemy") || contact.object->compareTag("hp"))) {
        // Forwarded before the landing checks, so enemies and hearts are handled whatever dlytrg
        // says.
        onContactBegin(contact);
        return;
    }
    // Neighbouring tiles can report overlaps in the same frame. dlytrg lets the first one through;
    // a second would flip chaScale.y back and score another point.
    if (!contact.object || !contact.object->compareTag("hurdle") || !dlytrg) return;
    // The flip must precede applyGravitySign(), which reads chaScale.y. Landing on the ceiling
    // from upright takes chaScale.y from 1 to -1, and a gravity scale of 1 then becomes -1,
    // holding the character against the ceiling.
    chaScale.y = -chaScale.y;
    object().setLocalScale(chaScale);
    startSequence(trgdly(), "trgdly");
    applyGravitySign(true);
    armFrontSensor();
    // Standing again: the next tap takes the ordinary reversal and leaves the wing unused.
    push = true;
    // The speed of the flight must not carry on into the surface or along it.
    if (Body2D* b = body()) b->velocity = {};
    if (auto* source = object().get<AudioSource>()) source->playOneShot(step, 0.7f);
    resetSpringOffset();
    if (SceneObject* popup = scrtxt1.get()) {
        // A child of the course, so that it travels with the chunks.
        world().instantiate(*popup, {object().position() + Vec3{-0.2f, 0, 0}, object().rotation(), world().findWithTag("hurdleSet")});
    }
    addLandingPoint();
    // With the trigger boxes off, tiles passing under a standing character cannot count as further
    // landings.
    headTrg(0);
    if (SceneObject* wingItem = wing.get(); wingItem && wingItem->activeInHierarchy()) {
        Vec3 s = wingItem->localScale();
        // The width is restored from the height, which assumes a wing whose x and y scales are
        // equal when folded: (1, 1, 1) was spread to (2, 1, 1) and returns to (1, 1, 1). Landing
        // with the wing already folded changes nothing.
        wingItem->setLocalScale({s.y, s.y, s.z});
        usewing = false;
    }
}

void MoveByPad::headTrg(int n)
{
    // Solid boxes are left alone, so the character still rests on surfaces while its sensors are
    // off. isTrigger itself is not changed, so the same boxes qualify at the next call.
    for (BoxCollider2D* box : object().getAll<BoxCollider2D>()) {
        if (box->isTrigger) box->setEnabled(n != 0);
    }
}

// 0 counts as the wrong sign, so a zero gravity scale is never left as it is
// by mistake (it stays 0 only because -0 is 0).
void MoveByPad::applyGravitySign(bool sameAsScale)
{
    // True asks for the sign of chaScale.y, false for the opposite one. With chaScale.y at -1 and
    // orGravity at 3, true gives -3 and false keeps 3. A non-zero orGravity already of the right
    // sign is not touched, so repeated calls do not toggle it.
    const bool wantPositive = (chaScale.y >= 0) == sameAsScale;
    if ((wantPositive && orGravity <= 0) || (!wantPositive && orGravity >= 0)) orGravity = -orGravity;
    if (Body2D* b = body()) b->gravityScale = orGravity;
}

// Gravity then pulls away from the surface the character's feet are on: upright gives a negative
// scale and an upward pull. chaScale itself is not changed.
void MoveByPad::flipp()
{
    object().setLocalScale(chaScale);
    applyGravitySign(false);
}

void MoveByPad::regrav()
{
    object().setLocalScale(chaScale);
    applyGravitySign(true);
}

void MoveByPad::drawHeartRow()
{
    // The leading :: is needed because the field hearts hides the class of the same name inside
    // this class. A missing row or behaviour skips the redraw.
    if (auto* row = hearts ? hearts->get<::hearts>() : nullptr) row->heartV();
}

void MoveByPad::armFrontSensor()
{
    // Qualified for the same reason as in drawHeartRow(): fcheck is both a field and a class.
    if (auto* sensor = fcheck ? fcheck->get<::fcheck>() : nullptr) sensor->chechok = true;
}

void MoveByPad::resetSpringOffset()
{
    // Clears the offset held by sprTrans at a landing, so that none of it is carried over from the
    // flight.
    if (auto* flight = object().get<sprTrans>()) {
        flight->x = 0;
        flight->y = 0;
    }
}

void MoveByPad::addLandingPoint()
{
    Score* points = scoree.get();
    if (!points) return;
    // The addition saturates, so a score at its limit stays there instead of overflowing.
    addSaturating(points->score, 1);
    // Started on the Score rather than on this controller, so the sequence belongs to the object
    // that displays the points.
    points->startSequence(points->dururuk(), "dururuk");
}

// The flap is the wing's own sound, heard from the main camera.
void MoveByPad::playWingSound()
{
    // The clip comes from the wing item and the source from the camera; if one of them is missing
    // the flap is silent and the reversal goes ahead anyway.
    auto* item = wing ? wing->get<miniItems>() : nullptr;
    Camera* camera = Camera::main();
    AudioSource* source = camera ? camera->object().get<AudioSource>() : nullptr;
    if (item && source) source->playOneShot(item->act);
}

namespace {
// The object and all its active descendants, the root included, as handles,
// so that copies and destruction during the walk cannot invalidate it.
std::vector<Ref<SceneObject>> hierarchyOf(SceneObject& root)
{
    std::vector<Ref<SceneObject>> out;
    // An inactive root gives an empty list, so callers that loop over the result do nothing.
    if (!root.activeInHierarchy()) return out;
    out.push_back(root.ref());
    // The list doubles as the work queue: children are appended while it is being walked, which
    // yields parents before their children. It must be indexed, since push_back can reallocate and
    // would invalidate iterators. An inactive child is left out together with its whole subtree.
    for (std::size_t i = 0; i < out.size(); ++i) {
        for (const auto& child : out[i]->children()) {
            if (child->activeInHierarchy()) out.push_back(child->ref());
        }
    }
    return out;
}

// Copies `replacement` at every transform named `name` under the marker, then
// removes the marker.
void replaceMarkers(World& world, std::string_view marker, const Ref<SceneObject>& replacement)
{
    // The parts copied are those named "tile_obj", the marker itself included if it has that name.
    // Copies take the part's world placement and are given no parent, so they do not go away with
    // the marker.
    SceneObject* found = world.find(marker);
    if (!found) return;
    for (const auto& part : hierarchyOf(*found)) {
        if (part->name() == "tile_obj" && replacement) world.instantiate(*replacement, {part->position(), part->rotation()});
    }
    // The marker goes even when no replacement is set, so its placeholder tiles do not remain in
    // the stage.
    world.destroy(*found);
}

void showOnly(SceneObject& parent, std::string_view shown)
{
    // If no child has the name, all of them end up hidden.
    for (const auto& child : parent.children()) child->setActive(child->name() == shown);
}
} // namespace

void MoveByPad::stageSetting()
{
    if (SceneObject* agents = world().find("enm_bulleagent")) {
        // One agent per transform of the marker, all starting at the player.
        const std::size_t copies = hierarchyOf(*agents).size();
        // The count includes the marker itself: one with three active descendants brings four
        // agents. It is taken before any copy is made, and an empty template makes none.
        for (std::size_t i = 0; i < copies && bulleagent; ++i) {
            world().instantiate(*bulleagent, {object().position(), object().rotation()});
        }
        world().destroy(*agents);
    }
    replaceMarkers(world(), "enm_bullesheck", bullesheck);
    replaceMarkers(world(), "enm_bulle", bulle);
    if (SceneObject* tree = world().find("jump_bigTree")) {
        // As triggers these parts report an overlap without blocking the way. Inactive parts are
        // not visited and keep their colliders as they are.
        for (const auto& part : hierarchyOf(*tree)) {
            if (part->name() == "gobackenemy") {
                if (auto* box = part->get<BoxCollider2D>()) box->isTrigger = true;
            } else if (part->name() == "coinn") {
                if (auto* polygon = part->get<PolygonCollider2D>()) polygon->isTrigger = true;
            }
        }
    }
}

void MoveByPad::jump()
{
    // Without a body nothing happens at all: jumpN is not lowered and the layer stays. The face
    // and hands come last because they are decoration and may be absent.
    Body2D* b = body();
    if (!b) return;
    jumpN -= 1;
    if (b->velocity.y >= 15) jumpForce = 0;
    b->addImpulse({0, jumpForce});
    object().setLayer(15);
    SceneObject* toory = object().findChild("njbj_toory");
    if (!toory) return;
    if (SceneObject* faces = toory->findChild("face"); faces && faces->childCount() > 0) {
        const int r = world().random().range(0, 3);
        // face is a registered field and can have another length, so the drawn index is checked
        // before it is used.
        if (r < static_cast<int>(face.size())) showOnly(*faces, face[static_cast<std::size_t>(r)]);
    }
    // The hands are looked up one by one, so a missing one does not keep the other from playing
    // its move.
    for (const char* hand : {"hand r c", "hand l c"}) {
        if (auto animator = toory->find<Animator>(hand, expect(*this))) animator->setTrigger("att");
    }
}

void MoveByPad::mkhd()
{
    if (SceneObject* original = hurdle.get()) {
        // Five copies, 3 units apart, above the cursor: from hurdleH 0 they stand at 3, 6, 9, 12
        // and 15.
        for (int n = 1; n <= 5; ++n) {
            world().instantiate(*original, {Vec3{0, hurdleH + 3.0f * static_cast<float>(n), 0}, Quat::identity()});
        }
    }
    // Equals five steps of 3, so the next batch starts at 18 with no gap or overlap; change the
    // count or spacing and this must follow. The cursor advances even without a template.
    hurdleH += 15;
}

Sequence MoveByPad::trgdly()
{
    dlytrg = false;
    co_await endOfFrame();
    dlytrg = true;
}

// Eases the character back to its standing column, one hundredth per frame.
Sequence MoveByPad::fixposi()
{
    constexpr float column = -0.32f;
    constexpr float stepX = 0.01f;
    // The side is decided once, so the character cannot swing back and forth around the column. It
    // stops on reaching or passing it, at most about one step beyond: from -0.305 it goes to
    // -0.315, then -0.325, and ends.
    const float direction = object().position().x > column ? -1.0f : 1.0f;
    auto away = [&] {
        const float x = object().position().x;
        return direction < 0 ? x > column : x < column;
    };
    while (away()) {
        co_await endOfFrame();
        // Something else may have moved the character during the wait, so the test is repeated
        // before the step is taken.
        if (!away()) break;
        object().translate({direction * stepX, 0, 0});
    }
}

Sequence MoveByPad::standvel()
{
    co_await waitGame(0.5);
    object().setRotation(Quat::identity());
}

Sequence MoveByPad::egncliff()
{
    co_await waitGame(0.5);
    okcliff = true;
}

Sequence MoveByPad::gateclose()
{
    Collider2D* gateCollider = gate.get();
    SceneObject* parent = gateCollider ? gateCollider->object().parent() : nullptr;
    if (!parent) co_return;
    // The list is fixed before the wait. It holds handles because a part may be destroyed during
    // that second; such parts are skipped afterwards.
    const std::vector<Ref<SceneObject>> parts = hierarchyOf(*parent);
    co_await waitGame(1);
    for (const auto& handle : parts) {
        SceneObject* part = handle.get();
        if (!part) continue;
        // These parts are simply hidden, with no change to their collider or mesh.
        if (part->name() == "RectangleObject") {
            part->setActive(false);
            continue;
        }
        // Makes the part solid again, which closes the way; the tiles also become visible.
        if (auto* polygon = part->get<PolygonCollider2D>()) polygon->isTrigger = false;
        if (part->name() == "tile_obj") {
            if (auto* mesh = part->get<MeshRenderer>()) mesh->setEnabled(true);
        }
    }
}

Sequence MoveByPad::pistalDelay()
{
    // delay is false for exactly the length of the wait. The shot is played at the main camera,
    // not at the player, and without a camera the wait still takes place.
    delay = false;
    if (Camera* camera = Camera::main()) AudioSource::playClipAtPoint(pistalTang, camera->object().position());
    co_await waitGame(pistoldelay);
    delay = true;
}

// A 2D run has no character controller, so _cc gives no velocity to face and
// the turn keeps the rotation as it is.
Sequence MoveByPad::runNstop()
{
    if (Animator* animator = _animator.get()) animator->setInteger("state", 1);
    co_await waitGame(0.01);
    auto* input = world().subsystem<InputSystem>();
    const bool still = !input || input->getAxis("Horizontal") == 0 || input->getAxis("Vertical") == 0;
    // The animator is fetched from its handle again, since it may have gone during the wait. A
    // missing input system counts as standing still.
    if (Animator* animator = _animator.get(); animator && still) animator->setInteger("state", 0);
}

// Ends at once. The co_return makes it a coroutine, so the name registered in info() can still be
// started.
Sequence MoveByPad::flapperDelay() { co_return; }

Sequence MoveByPad::att()
{
    SceneObject* toory = object().findChild("njbj_toory");
    if (!toory) co_return;
    if (SceneObject* faces = toory->findChild("face")) showOnly(*faces, "face a");
    // Both hands are kept as handles, because either may be destroyed before the wait is over.
    const Ref<SceneObject> hand = toory->find<SceneObject>("hand r c", expect(*this));
    const Ref<SceneObject> attack = toory->find<SceneObject>("hand r attact c", expect(*this));
    if (hand) {
        hand->setActive(false);
        if (attack) attack->setActive(true);
    }
    if (!attack) co_return;
    // The attack hand shows for 0.3 game seconds, then the ordinary one returns. The face is not
    // put back here: "face a" stays until something like jump() chooses another.
    co_await waitGame(0.3);
    if (attack) attack->setActive(false);
    if (hand) hand->setActive(true);
}
