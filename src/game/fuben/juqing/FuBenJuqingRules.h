// The rules of the story dungeons, chapter by chapter: which chapter the lobby shows, how far the unbroken run of
// stages entered today reaches, what each stage row offers, and what one sweep of them all would bring.
#pragma once

#include <optional>

#include "data/cfg/Records.h"

namespace game::juqing {

/// The last stage of the run of stages entered today that starts at chapter 1 stage 1, and its chapter; (0, 0) when
/// the first stage has not been entered today.
struct Frontier {
    int stage = 0;
    int chapter = 0;
    bool operator==(const Frontier&) const = default;
};

enum class StageButton { None, Challenge, Lock };

/// What one stage row shows.
struct StageState {
    bool passRewards = false;  ///< The rewards of a later clear, else those of the first.
    bool enteredToday = false;
    StageButton button = StageButton::Lock;
    bool operator==(const StageState&) const = default;
};

struct SweepReach {
    config::Gains gains;  ///< Summed by item.
    int chapter = 0;      ///< The highest chapter with a stage to sweep.
    int position = 0;     ///< The place, 1 to 4, of the last stage to sweep.
};

/// The chapter to show, from 1: for a stage id, its chapter (the next one when it is a finished 4th stage), and
/// without one the first chapter with entries left, else the last.
int chooseChapter(std::optional<int> stage);
Frontier getPassId();
/// Stage `index` (1 to 4) of chapter `chapter`.
StageState stageState(int chapter, int index, Frontier frontier);
SweepReach sweepReach();
/// Some story stage has been cleared once, so that a sweep has something to bring.
bool anyCleared();
/// The stage that the lobby's red dot points to: the first stage until it is done once, then the first stage whose
/// previous one is done, with entries left, the level and the task it waits for.
std::optional<int> stageToDo();

}  // namespace game::juqing
