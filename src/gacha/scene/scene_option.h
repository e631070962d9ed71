#pragma once

#include <vector>

namespace TAVRO::SceneGacha {

/// What a caller hands to the gacha app before opening it. It lasts until the app is closed.
class SceneOption {
 public:
  /// The gacha to show first; -1 (and 0, which older callers pass) for the first tab.
  int InitGachaId() const { return initGachaId; }
  void SetInitGachaId(int gachaId) { initGachaId = gachaId; }
  /// Gachas that notices announced; the app asks for the list again when one is unknown.
  const std::vector<int>& InitCheckGachaIdList() const { return initCheckGachaIdList; }
  /// Ids of 0 and below are not gachas and are ignored.
  static void InitCheckGachaIdListAdd(int gachaId);
  void Reset() { *this = SceneOption(); }

 private:
  int initGachaId = -1;
  std::vector<int> initCheckGachaIdList;
};

}  // namespace TAVRO::SceneGacha
