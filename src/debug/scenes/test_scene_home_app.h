#pragma once

#include "core/app/app_scene_base.h"
#include "debug/developer_scenes.h"

/// A developers' app over the home: it takes a second to prepare, and closes at the next release
/// of a finger or the mouse.
class Test_SceneHomeApp : public TAVRO::SceneHome::AppSceneBase {
 public:
  static constexpr float kPrepareSeconds = 1;

  std::string LocalizeLabel() const override { return ""; }
  SceneId SceneID() const override { return SceneId::Test_SceneHomeApp; }
  Step Prepare() override;

 protected:
  void Update() override;
};
