#pragma once

#include <vector>

#include "core/ui/ui_base.h"

namespace TAVRO::Chat::Room {

/// An entry of a chat timeline. A separator is a plain entry: it carries no read state.
class TalkItemBase : public UIBase {
 public:
  /// Unique within one timeline.
  int Id = 0;

  /// These members have read the entry, in this order.
  virtual void SetReaded(const std::vector<int>& charaIds);
  virtual void SetReaded(int charaId);

  /// A culled entry draws and lays out nothing, yet keeps its height in the timeline: a long chat
  /// then costs a frame no more than the entries near the view do.
  void SetCulled(bool culled);

 private:
  bool bCulled = false;
  /// The height the entry asked for before it was culled, and which of its parts showed.
  float keptHeight = -1;
  std::vector<bool> keptActive;
  FIELDS(TalkItemBase)
};

}  // namespace TAVRO::Chat::Room
