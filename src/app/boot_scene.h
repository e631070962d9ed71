#pragma once

#include "core/prelude.h"

/// The start of the `Boot` scene, which leads to the title of the open-test edition.
class BootScene : public Component {
 public:
  /// The scene it loads in place of every other.
  static constexpr std::string_view kOpenTestTitle = "SceneTitle_QN";

 protected:
  void Start() override { StartCoroutine(Run()); }

 private:
  Step Run();
};
