#pragma once

#include <string>

#include "core/prelude.h"

namespace TAVRO::SceneTitle {

/// The title's loading of what the game needs before its first real scene: master data, cards,
/// chapters and the store on one side, content lists and tables on the other. It runs on the scene
/// manager's object, holds no scene, and counts 8 units.
class TitleGameStart {
 public:
  static Step ProcsForGameStart();

  /// The handle of the running or finished loading; empty before it starts.
  static Coroutine& Handle();
  static int ProgressCount();
  static const std::string& LastText();
  static bool IsSetNameNow();
  static void SetIsSetNameNow(bool flag);

  /// The overlay's label, unless the prologue is storing the name; remembered either way.
  static void SetProgressText(std::string text);
  static void AddProgressCount();

 private:
  static Step FirstBootApis();
  static Step InitPurchase();
  static Step LoadAssets();
  static Step LoadCallName();
};

}  // namespace TAVRO::SceneTitle
