#pragma once

#include "data/tutorial/tutorial_step.h"
#include "net/enums/home.h"
#include "quest/scene/scene_quest.h"

namespace TAVRO::SceneQuest::Sequence {

/// The map at rest: it waits for the player's choice, and gives the first-run lessons of the map.
class QuestMainSequence : public IBaseSceneQuestSequence {
 public:
  using IBaseSceneQuestSequence::IBaseSceneQuestSequence;
  Step Enter() override;
  Step Update() override;

 private:
  /// Points at the part that the lesson names, and moves the tutorial on when it is tapped.
  struct PartLesson {
    std::vector<std::string> messageKeys;
    bool messageAtCenter = false;
    /// The tap on the part lets the toasts show again; the quest lesson leaves them off.
    bool turnsToastsOn = false;
    Ref<Transform> (*target)();
    int (*partId)();
    Network::TutorialType type;
    Tutorial::TutorialStep nextStep;
  };
  static PartLesson Lesson23_15();
  static PartLesson Lesson23_20();

  static Step StartPartLesson(PartLesson lesson);
  /// The first lesson of the home, once the quest lessons are over.
  static Step OpenHomeLesson();
  static Step OpenSecretMapLesson();
};

}  // namespace TAVRO::SceneQuest::Sequence
