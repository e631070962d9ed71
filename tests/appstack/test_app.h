#pragma once

#include <string>
#include <vector>

#include "core/app/app_scene_base.h"

namespace AppStackTest {

/// Every lifecycle step heard, as "A.Prepare".
std::vector<std::string> TakeLog();
void Note(std::string entry);

/// An app that notes each step; what it keeps while covered is its page.
class TestApp : public TAVRO::SceneHome::AppSceneBase {
 public:
  struct PageRecord : TAVRO::SceneHome::RestoreSceneStateBase {
    int page = 0;
  };

  std::string LocalizeLabel() const override { return "TEST_APP"; }
  SceneId SceneID() const override { return sceneId; }
  std::string BgmPath() const override { return bgm; }
  Shared<TAVRO::SceneHome::RestoreSceneStateBase> RestoreState() override;

  Step FirstPrepare() override { return Heard("FirstPrepare"); }
  Step Prepare() override;
  Step AfterPrepare() override { return Heard("AfterPrepare"); }
  Step Intro() override { return Heard("Intro"); }
  Step Release() override { return Heard("Release"); }
  Step InterrputBeforePrepare() override { return Heard("InterrputBeforePrepare"); }
  Step Interrput() override { return Heard("Interrput"); }
  Step Resume() override { return Heard("Resume"); }
  Step Restore(Shared<TAVRO::SceneHome::RestoreSceneStateBase> option) override;

  SceneId sceneId = SceneId::Invalid;
  std::string bgm;
  int page = 0;
  bool failsToPrepare = false;
  /// The step, by name, that waits until this is cleared, as one waits for a picture it asked for.
  std::string holdsIn;
  FIELDS(TestApp, sceneId, bgm, page, failsToPrepare, holdsIn)

 private:
  Step Heard(std::string step);
};

/// The host scene: as the home does, it asks whether to quit on the back key.
class TestHome : public OrbisUtil::Scene::SceneBase {
 protected:
  void OnEnable() override;
};

}  // namespace AppStackTest
