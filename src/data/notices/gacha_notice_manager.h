#pragma once

#include "core/behaviour/behaviour_singleton.h"
#include "data/gacha/gacha_data_manager.h"

namespace TAVRO::Notice {

/// Raises a notice when a free draw becomes available: at most one of each kind in a frame.
class GachaNoticeManager : public BehaviourSingleton<GachaNoticeManager> {
 public:
  static void Set(const Data::Rows<Data::GachaData>& gachas);
  static void Reset();

 private:
  void Update() override;
  /// A `max_count` above 0 announces that many free draws, which the server is told were seen.
  void PublishNotice(int gacha_id, int max_count);

  bool isPublishedNoticeInFrame = false;
  bool isPublishedNoticeInFrameForCountGacha = false;
};

}  // namespace TAVRO::Notice
