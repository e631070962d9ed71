#pragma once

#include "core/prelude.h"
#include "debug/developer_scenes.h"

/// A developers' scene that loads the save file "test", grows each kind of its fields by one
/// step and saves it again, so that each run shows the values of the one before.
class Test_LocalSaveData : public Component {
 public:
  static constexpr const char* kFileName = "test";

  /// The one run of the start step.
  static void Run();

 protected:
  void Start() override { Run(); }
};
