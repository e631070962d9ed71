#pragma once

#include "core/prelude.h"
#include "debug/developer_scenes.h"

/// A developers' scene of bundle loading: one character's bundle is opened, a puppet made from
/// it, every bundle closed, the bundle opened again and a second puppet made.
class Test_AssetBundle : public Component {
 public:
  static constexpr int kCharacter = 6;
  static constexpr int kBodyType = 1;

 protected:
  void Start() override;

 private:
  Step Run();
};
