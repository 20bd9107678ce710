#pragma once
// The rate-me dialog as its buttons share it: the localisation key of the
// question text "ratemeText" is the dialog's state.
//
//   likeKey    first question: does the player like the game
//   reviewKey  second question: would the player write a review
//   oopsKey    the player declined; only "no" (close) is left
//
// The dialog: the question panel "aysRateme" with the buttons "ye" and "no";
// beside it, under the same parent, the yes button "ratemepop" with the text
// "ratemeText" as its child.

#include "platform/Engine.hpp"

namespace platform {
class LocalizedText;
}

namespace rate_me {

inline constexpr const char* likeKey = "^dyLike";
inline constexpr const char* reviewKey = "^ratemepop";
inline constexpr const char* oopsKey = "^oops";

inline constexpr const char* panelName = "aysRateme";
inline constexpr const char* yesName = "ratemepop";
inline constexpr const char* textName = "ratemeText";

// Plain int settings: 1 once the player said no to the first question, and
// 1 once the vote link was used.
inline constexpr const char* neverAskKey = "reqreviw";
inline constexpr const char* votedKey = "isvote";

// The localised text of "ratemeText" while the dialog shows it; empty when
// the dialog is closed, which is most of the time, so that is no fault.
platform::Ref<platform::LocalizedText> questionText(const platform::World& world);
// Sets the key and shows its text at once.
void setQuestion(platform::LocalizedText& text, const char* key);

} // namespace rate_me
