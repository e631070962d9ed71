#pragma once

#include <map>

#include "core/scene/scene_base.h"
#include "quest/quest_types.h"

namespace TAVRO::SceneQuest {

/// The states of the quest scene. TO_HOME is never entered.
ENUM(QuestState, BOOT = 0, BEGIN = 1, CREATE_MAP = 2, BATTLE_RESULT_UPDATE = 3, EXTEND_LINE = 4,
     CHAPTER_CHANGE = 5, MAP_CHANGE = 6, MAIN = 7, OPEN_BATTLE_PREPARE = 8, OPEN_EVENT_TOP = 9,
     CHAPTER_SELECT = 10, TO_ADV = 11, TO_HOME = 12, TO_ADV_BATTLE = 13)

class SceneQuest;

/// One state of the quest scene. Enter runs once on arrival and Exit once on leaving; Update runs
/// at most once a frame in between, and asks for the next state when it is done.
class IBaseSceneQuestSequence : public Object {
 public:
  explicit IBaseSceneQuestSequence(SceneQuest& scene) : mainScene(&scene) {}
  virtual Step Enter() { co_return; }
  virtual Step Update() = 0;
  virtual Step Exit() { co_return; }

 protected:
  /// The scene owns its states, so they only point back at it.
  Weak<SceneQuest> mainScene;
};

/// The quest map's scene: a state machine of its own over the map, from the boot that fetches the
/// chapters to the hand-off to a story or a battle.
class SceneQuest : public OrbisUtil::Scene::SceneBase {
 public:
  /// Starts the change and returns at once; the change is under way when it returns.
  void NextSequence(QuestState state);
  QuestState CurrentState() const { return currentState; }
  bool IsSequenceChange() const { return isSequenceChange; }

  /// The store review prompt that the line extension may open.
  OptionalRef<GameObject> modalReviewTemplate;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Step SequenceProcess();
  Step ChangeSequence(QuestState state);
  template <class Sequence>
  void Register(QuestState state) {
    questSeqs[state] = New<Sequence>(*this);
  }

  std::map<QuestState, Ref<IBaseSceneQuestSequence>> questSeqs;
  Ref<IBaseSceneQuestSequence> currentSeq;
  QuestState currentState = QuestState::BOOT;
  bool isSequenceChange = false;
  FIELDS(SceneQuest, modalReviewTemplate)
};

}  // namespace TAVRO::SceneQuest
