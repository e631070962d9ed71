#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/object/action.h"

namespace engine {

class Host;

/// Draws layouts one by one on a screen of their own, as a fresh engine would show them, and saves
/// each as <out>/<path>.png. Runs the host's frames, so a headless host gives the same pictures on
/// every machine.
class LayoutRenderer {
 public:
  /// Frames that animations, layout groups and fonts have to settle before the picture. A scene
  /// gets one, because the second would already carry out the loads its start step asks for.
  static constexpr int kSettleFrames = 30;

  /// `prepare` runs on each fresh engine before its layout is made: it is where the game installs
  /// what every screen of it can count on, such as its texts and their language.
  LayoutRenderer(Host& host, Path outDir, Action<> prepare = {})
      : host_(host), outDir_(std::move(outDir)), prepare_(std::move(prepare)) {}

  /// "all" stands for every layout that stands alone. Reports each layout that cannot be drawn
  /// on `log`, naming its file and line, and returns how many could not.
  int Render(const std::string& pathOrAll, std::ostream& log);

 private:
  /// Throws when the layout is broken or missing.
  void RenderOne(const std::string& path, std::ostream& log);

  Host& host_;
  Path outDir_;
  Action<> prepare_;
};

}  // namespace engine
