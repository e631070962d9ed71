#pragma once

#include "data/tutorial/tutorial_manager.h"
#include "net/master/master_quest.h"

namespace TAVRO::SceneQuest {

using MasterQuest = Network::Response::MasterQuest;
using MapType = MasterQuest::MapType;
using PartType = MasterQuest::PartType;

/// Modes above 2 read as the secret map.
inline MapType ClampedMapType(int mode) { return mode >= 2 ? MapType::SECRET : MapType::NORMAL; }

inline bool IsChapterPanel(PartType type) {
  return type == PartType::CHAPTER_NEXT || type == PartType::CHAPTER_BACK;
}

/// The first-run prologue is over and the quest lessons have not begun.
inline bool IsQuestTutorialPending() {
  using Tutorial::TutorialManager;
  using Tutorial::TutorialStep;
  return TutorialManager::IsTutorial(Network::TutorialType::Prologue, TutorialStep::End) &&
         TutorialManager::IsTutorial(Network::TutorialType::Quest, TutorialStep::Start);
}

/// The prologue and the quest lessons are both over.
inline bool IsQuestTutorialFinished() {
  using Tutorial::TutorialManager;
  using Tutorial::TutorialStep;
  return TutorialManager::IsTutorial(Network::TutorialType::Prologue, TutorialStep::End) &&
         TutorialManager::IsTutorial(Network::TutorialType::Quest, TutorialStep::End);
}

}  // namespace TAVRO::SceneQuest
