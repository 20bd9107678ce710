/*
 * Builds a world in which a test can start, lose and restart a run without loading a scene. The
 * constructor registers physics and input, creates the game state and the objects found by name,
 * and adds `restart` last, once the templates it is given can be made. One frame then lets the
 * components start, so a test begins with a running scene. From there a test fills the spawner
 * through stageList() and reads the outcome back through controller(), chunkNames() and logged().
 */
#pragma once
// The run's scene built in code: a game state, the UI panels the run flow
// shows and hides, the end marker with the spawner and chunk templates, the
// character as a template and as "playerCube", and the wall with `restart`.

#include "core/eventCon.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimationSetLoader.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/physics2d/Body2D.hpp"
#include "platform/physics2d/BoxCollider2D.hpp"
#include "platform/physics2d/Contact2D.hpp"
#include "platform/ui/UiImage.hpp"
#include "platform/physics2d/Physics2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteAsset.hpp"
#include "platform/ui/Text.hpp"
#include "player/MoveByPad.hpp"
#include "run/restart.hpp"
#include "support/CharacterSets.hpp"
#include "support/GameTexts.hpp"
#include "support/TestWorld.hpp"
#include "world/Score.hpp"
#include "world/delNcre.hpp"
#include "world/transport.hpp"

#include <string>
#include <vector>

namespace run_test {

class RunTest : public testing_support::WorldTest {
protected:
    // Used for both the template and the live character, so the two have the same sets to choose
    // from.
    static constexpr int characters = 3;

    platform::Physics2D physics{world};
    platform::InputSystem inputSystem{world};
    testing_support::GameTexts texts{world};
    eventCon* state = nullptr;
    platform::SceneObject& canvas = world.createObject("Canvas");
    platform::SceneObject& marker = world.createObject("endOscr");
    platform::SceneObject& camera = world.createObject("Main Camera");
    static constexpr platform::Vec3 cameraHome{0.67f, 0, -10};
    delNcre* spawner = nullptr;
    platform::SceneObject* playerTemplate = nullptr;
    restart* flow = nullptr;

    RunTest()
    {
        platform::log().setEcho(false);
        platform::log().clear();
        world.addSubsystem(physics);
        world.addSubsystem(inputSystem);
        auto& holder = world.createObject("gameState");
        // Inactive while eventCon is added, so the component comes to life only with the switch
        // back on.
        holder.setActive(false);
        state = &holder.add<eventCon>();
        holder.setActive(true);
        // The state's own time scale and the world's are set to the same value, so they agree from
        // the first frame.
        state->currentT = 20;
        world.time().setTimeScale(20);

        // These panels start hidden, and a test can therefore read an active one as shown by the
        // run flow.
        for (const char* panel : {"result", "clr", "stage", "ButtonShare", "extra"}) {
            world.createObject(panel, &canvas).setActive(false);
        }
        auto& pauseBts = world.createObject("pauseBts");
        world.createObject("pause", &pauseBts).setActive(false);
        auto& fieldUi = world.createObject("fieldUi");
        auto& teaser = world.createObject("miniWho", &fieldUi);
        teaser.add<platform::Animator>();
        teaser.setActive(false);
        world.createObject("hearts");
        world.createObject("basic");
        world.createObject("score").add<platform::Text>();

        world.createObject("setNorm").setPosition({1, 0, 0});
        world.createObject("setNormA").setPosition({13, 0, 0});
        marker.setPosition({-3, 0, 0});
        auto& box = marker.add<platform::BoxCollider2D>();
        box.isTrigger = true;
        spawner = &marker.add<delNcre>();

        // The template and the character in the scene pass through the same function, so a player
        // created from the template is equipped like the first one.
        playerTemplate = &makeCharacter(world.createTemplate("playerCube"));
        makeCharacter(world.createObject("playerCube")).setPosition({-0.32f, -1, 0});

        camera.setTag("MainCamera");
        camera.setPosition(cameraHome);
        camera.add<platform::Camera>();

        auto& wall = world.createObject("rstWall");
        flow = &wall.add<restart>();
        // The references are filled in before the first frame, so `restart` does not start without
        // its player and first chunk.
        flow->player = playerTemplate->ref();
        flow->hd1 = chunkTemplate("start").ref();
        frames();
    }
    ~RunTest() override
    {
        // The subsystems are members and are destroyed before the base class with its world, so
        // the world has to let go of them first.
        world.removeSubsystem(inputSystem);
        world.removeSubsystem(physics);
        // The log is shared by the whole test program, so its echo is switched back on for the
        // tests that follow.
        platform::log().setEcho(true);
    }

    // Character sets "c0".., then "outdoor" and "point".
    std::vector<platform::Asset<platform::AnimationSet>> characterSets()
    {
        return testing_support::characterSets(world, characters);
    }

    platform::SceneObject& makeCharacter(platform::SceneObject& p)
    {
        // The character stays inactive until its sets are assigned, because MoveByPad chooses its
        // animation set from `minis` when it is switched on.
        p.setActive(false);
        p.setTag("Player");
        auto& body = p.add<platform::Body2D>();
        body.gravityScale = 0;
        p.add<platform::BoxCollider2D>();
        p.add<platform::Animator>();
        p.add<MoveByPad>().minis = characterSets();
        p.setActive(true);
        return p;
    }

    // The "hurdleSet" tag is what chunkNames() searches for, so chunks made from these templates
    // are found by it.
    platform::SceneObject& chunkTemplate(const std::string& name, int layer = 0)
    {
        auto& t = world.createTemplate(name);
        t.setTag("hurdleSet");
        t.setLayer(layer);
        t.add<transport>();
        return t;
    }

    // A stage list of `length` chunk templates "<stage>-0".., with the given
    // entries on the closed layer 9.
    void stageList(int stage, int length, std::vector<int> closed = {})
    {
        // The list goes into the field for its stage and into hdframe, the list in use. Stage 0
        // and stage 11 have fields of their own and each other number shares hdframe1, so a list
        // for stage 5 replaces one set for stage 3.
        delNcre::ChunkList list;
        for (int i = 0; i < length; ++i) {
            const bool isClosed = std::find(closed.begin(), closed.end(), i) != closed.end();
            list.push_back(chunkTemplate(std::to_string(stage) + "-" + std::to_string(i), isClosed ? 9 : 0).ref());
        }
        auto& field = stage == 0 ? spawner->hdframe0 : stage == 11 ? spawner->hdframe11 : spawner->hdframe1;
        field = list;
        spawner->hdframe = list;
    }

    // Looks the player up afresh on each call, since a restart may have replaced it, and gives
    // null while there is none.
    MoveByPad* controller() const
    {
        auto* p = world.find("playerCube");
        return p ? p->get<MoveByPad>() : nullptr;
    }

    std::vector<std::string> chunkNames() const
    {
        std::vector<std::string> out;
        for (auto* chunk : world.findAllWithTag("hurdleSet")) {
            // A destroyed chunk can still be found until its removal is finished, and counting it
            // would list chunks the run has already dropped.
            if (!chunk->destroying()) out.push_back(chunk->name());
        }
        return out;
    }

    // A seed whose first draw from [a, b) is `wanted`.
    static std::uint64_t seedDrawing(int a, int b, int wanted)
    {
        // Tries the seeds 1, 2, 3 and so on, each with a fresh generator. `wanted` must be at
        // least a and less than b, for example 0, 1 or 2 for the range 0 to 3; with another value
        // the loop does not end.
        for (std::uint64_t seed = 1;; ++seed) {
            platform::Random probe(seed);
            if (probe.range(a, b) == wanted) return seed;
        }
    }

    // The constructor clears the log, so this sees only lines from the current test, including
    // those of the scene's own set-up.
    static bool logged(const std::string& part)
    {
        for (const auto& line : platform::log().lines()) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

} // namespace run_test
