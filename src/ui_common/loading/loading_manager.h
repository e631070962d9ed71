#pragma once

#include <string>

#include "engine/base/global.h"
#include "engine/step/waits.h"

namespace TAVRO::Common::Loading {

// Stands in until the loading overlay is built. It keeps the overlay's state, without drawing it.
class LoadingManager {
 public:
  static bool IsViewSimple() { return state().simple; }
  static void SetTouchBlock(bool block) { state().touchBlock = block; }
  static void SetSimpleLoading(bool visible, bool /*bBlackFilter*/ = false,
                               bool /*bTapBlocker*/ = true, bool bProgress = false) {
    state().simple = visible;
    state().progressShown = visible && bProgress;
  }
  static void SetProgressMax(int max) { state().progressMax = max; }
  static void SetCurrentProgress(int value) { state().progress = value; }
  static void AddProgressCount() { ++state().progress; }
  static int CurrentProgress() { return state().progress; }
  static int ProgressMax() { return state().progressMax; }
  static void SetProgressText(std::string text) { state().progressText = std::move(text); }
  static const std::string& ProgressText() { return state().progressText; }
  static bool IsProgressShown() { return state().progressShown; }

  static bool IsSplash() { return state().splash; }
  static void SetIsSplash(bool flag) { state().splash = flag; }
  static bool IsScreenCapVisible() { return state().screenCap; }
  static engine::Step SetScreenCaptureLoading(bool visible) {
    state().screenCap = visible;
    co_return;
  }

 private:
  struct State {
    bool simple = false;
    bool touchBlock = false;
    bool progressShown = false;
    bool screenCap = false;
    bool splash = false;
    int progressMax = 0;
    int progress = 0;
    std::string progressText;
  };
  static State& state() { return engine::Global<State>(); }
};

}  // namespace TAVRO::Common::Loading
