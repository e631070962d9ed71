#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "core/behaviour/behaviour_base.h"
#include "engine/audio/vowel_analyser.h"

/// For trying the home lines by ear: each press of Return plays the next of them on the first
/// voice channel, with a mouth analyser listening to that channel from the first press on.
class PlayVoice : public BehaviourBase {
 public:
  static constexpr std::array<std::string_view, 4> kCues = {"VO002_home001_01", "VO002_home001_02",
                                                            "VO002_home001_03", "VO002_home001_04"};

  /// The cue the next press plays.
  int Index() const { return index; }
  const engine::VowelAnalyser* Lips() const { return lips_.get(); }

 protected:
  void Update() override;

 private:
  void PlayNext();

  int index = 0;
  std::unique_ptr<engine::VowelAnalyser> lips_;
};
