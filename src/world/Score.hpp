#pragma once
// The score and its count-ups. One class serves three objects: "score" (the
// run's score text), "result" (the result screen's best-score count-up,
// progress bar and score achievements) and "altitude" (alti, read by others).
//
// Count-ups are paced in game time, so they follow the time scale. Several
// dururuk may run at once; they share previousScore and each ends when it
// reaches score.
//
// Hooks:
//   onCreate  looks up "endOscr" and "chBar"; "score" shows "Best Score: " (in the current language) and the best

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"

class delNcre;

class Score : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr int chunkPoints = 10;
    static constexpr float fullBar = 1.74f;  // the bar's x scale for a whole stage
    static constexpr float barStep = 0.01f;  // x scale added each frame

    int score = 0;
    int bCoin = 0;
    int previousScore = 0;  // what the count-up has reached; score is the target
    int previousbCoin = 0;
    float previousAlti = 0;
    float alti = 0;
    platform::Ref<platform::SceneObject> p;
    platform::Asset<platform::SoundClip> druk;  // tick of every count-up step
    platform::Asset<platform::SoundClip> aeft;  // end of the result count-up
    int n = 0;                                  // result count-up
    platform::Ref<platform::SceneObject> hscr;  // "highscore"
    int lang = 0;                               // stage list length when the bar starts
    platform::Ref<platform::SceneObject> bar;   // "chBar"
    platform::Vec3 barscl{};
    float i = 0;    // current fill (the bar's x scale)
    float per = 0;  // target fill
    platform::Ref<platform::SceneObject> dnc;  // "endOscr"

    // Ten points for a passed chunk, then a count-up.
    void scrup();
    // A count-up of points the caller has already added.
    void itemScrup();
    // The score text counts from previousScore up to score: "Score: " below the
    // best, "Best: " (slower, raising the best) above it while hearts remain.
    platform::Sequence dururuk();
    // Starts the result screen: the count-up, the bar and at most one achievement.
    void rstp();
    // The best score counts up on "highscore" in tens, then in ones; then a
    // count-up still running on the HUD's "score" is settled.
    platform::Sequence rst();
    // Ends a running count-up at once, showing the score it was counting to.
    void settleCountUp();
    // The bar fills by 0.01 a frame to the share of the stage reached.
    platform::Sequence rstbar();

    void onCreate() override;

private:
    platform::Sequence plainCountUp();
    platform::Sequence bestCountUp();
    void tick();
    void showText(const std::string& text);
    void awardScoreAchievement();
    void reportAchievement(const std::string& key);
    // The chunk spawner on dnc, whose list the result bar measures.
    const delNcre* spawner() const;
    int stageListLength() const;
    int stageChunksCounted() const;
};
