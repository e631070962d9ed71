#pragma once

#include <vector>

#include "core/behaviour/behaviour_singleton.h"
#include "net/records/gacha.h"

namespace TAVRO::Gacha {

/// The repeating free draws that are coming back, kept for the whole game from the last gacha list,
/// so that a local notice can tell the player when each is ready. An entry that has come back is
/// dropped the frame after.
class FreeGachaNoticeManager : public BehaviourSingleton<FreeGachaNoticeManager> {
 public:
  struct FreeModeData {
    int gachaId = -1;
    /// The store's row: a later list replaces it.
    Shared<Network::Response::Gacha::List::TypeGacha::Mode> mode;
    bool isRecoveried = false;

    bool IsRecoveried() const { return isRecoveried; }
    /// When the free draw is ready again.
    DateTime EndTime() const { return mode->End(); }
  };

  /// Rebuilds the list from a gacha list record.
  static void Set(const Network::Response::Gacha& gacha);
  static const std::vector<FreeModeData>& FreeModes();
  void Clear() { freeModes.clear(); }

 private:
  void Update() override;

  std::vector<FreeModeData> freeModes;
};

}  // namespace TAVRO::Gacha
