#pragma once

#include "core/scene/scene_base.h"
#include "data/tutorial/tutorial_step.h"

namespace TAVRO::ScenePrologue {

/// A new player's first run: the opening movie, the name and birthday, the rest of the title's
/// loading, and the three opening story parts, each played as a story that returns here. Each
/// visit decides from the first run's step and the counters what comes next.
class ScenePrologue : public OrbisUtil::Scene::SceneBase {
 public:
  /// Set when a part's story has begun; its end is reported on the next visit.
  static int stepAdvPrologue();
  static int stepAdv1_2();
  static int stepAdv1_3();
  static void Reset();

  /// After the first tutorial call: the notice about notifications, then the second part.
  static Step TutorialPushNotification();

  /// Fetches ahead the bundles of the first battles and menus, under the download bar.
  static Step AssetDownload();

  static int GetFirstPartId();
  static int GetSecondPartId();

 protected:
  void Start() override { StartCoroutine(Run()); }

 private:
  Step Run();
  Step FirstVisit();
  Step PlayOpeningMovie();
  Step TakeOverLoading();
  Step PartChain();
  /// Whether the part's story began; without a story the part is ended here instead.
  bool ExecAdv(int partId);
  enum class Part { First, Second, Third };
  /// Plays the part, or reports its end when it has been played: false when the scene is left.
  StepOf<bool> RunPart(Part part, int partId, Tutorial::TutorialStep next);
  static Step EndPart(int partId, Tutorial::TutorialStep tutorialStep);
  static void StopSound();

  OptionalRef<GameObject> moviePrefab;
  OptionalRef<GameObject> nameEditPrefab;
  OptionalRef<Transform> canvasUI;
  FIELDS(ScenePrologue, moviePrefab, nameEditPrefab, canvasUI)
};

}  // namespace TAVRO::ScenePrologue
