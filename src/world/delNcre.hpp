#pragma once
// The chunk spawner on the end marker "endOscr". When a chunk (tag
// "hurdleSet") begins to overlap the marker's trigger it is destroyed and the
// next chunk of the stage's list is made 12.16 units right of where it stood;
// once the list is used up the list's template 0 comes as the end chunk "end",
// carrying the next character to be won (and, on the newest or an earlier
// stage, an exit door with closing blocks).
//
// Hooks:
//   onStart         looks up "setNormPos" and "score"
//   onTriggerBegin  one pass (runs inside the physics step's reports)
// Every 30th frame a pass also asks the world to reclaim memory it can rebuild
// (cached texts and the like), which never stalls a frame.

#include "platform/Engine.hpp"

#include <optional>
#include <string>
#include <vector>

class MoveByPad;

class delNcre : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    using ChunkList = std::vector<platform::Ref<platform::SceneObject>>;
    static constexpr int stageCount = 12;
    static constexpr float chunkSpacing = 12.16f;
    static constexpr int trimEveryFrames = 30;

    ChunkList hdframe;  // the list in use
    // The lists of stages 1 to 12; element 0 of each is that stage's end chunk.
    ChunkList hdframe0, hdframe1, hdframe2, hdframe3, hdframe4, hdframe5;
    ChunkList hdframe6, hdframe7, hdframe8, hdframe9, hdframe10, hdframe11;
    int hn = 0;         // index into hdframe of the template made last
    platform::Ref<platform::SceneObject> oo;
    int stt = 0;        // 1 while a stage is streaming
    platform::Ref<platform::SceneObject> scr;
    ChunkList hdname;
    int clrCount = 0;   // chunks made by advancing since the list was selected
    platform::Ref<platform::SceneObject> newCha;
    platform::Ref<platform::SceneObject> remN;
    int hdframeChanN = 0;
    platform::Ref<platform::SceneObject> blocks;
    platform::Ref<platform::SceneObject> kk;  // stands in for a contact record no step uses

    // Selects stage n's list (n outside 0 to 11 keeps the list), restarts the
    // pass count and shows "stage n+1" on "stage".
    void hdframeChan(int n);
    // Restarts the pass count of the current list.
    void hdfRead();

    void onStart() override;
    void onTriggerBegin(const platform::Contact2D& contact) override;

private:
    void pass(platform::SceneObject& chunk);
    platform::SceneObject* placeChunk(std::size_t index, platform::Vec3 at);
    platform::Ref<MoveByPad> playerController() const;
    ChunkList* stageList(int n);
    void placeEndChunk(platform::Vec3 at);
    void placeNewCharacter();
    void dressNewCharacter(platform::SceneObject& character, const std::vector<std::string>& sets);
    void giveCharacterSet(platform::SceneObject& character, const std::string& set);
    void setUpDoor(platform::SceneObject& character, float x);
    // The player's character animation sets (their names) and exit-door
    // sprite name, read by field name from its controller "MoveByPad".
    std::optional<std::vector<std::string>> playerCharacterSets() const;
    std::string playerDoorSprite() const;
};
