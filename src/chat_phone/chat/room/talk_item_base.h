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

  /// A culled entry is switched off while far from the view; the timeline keeps its place with
  /// the height it had when last shown.
  void SetCulled(bool culled);
  bool IsCulled() const { return bCulled; }
  float ShownHeight() const { return shownHeight; }
  /// Takes the height the entry has now, while it is shown.
  void MeasureShown();

 private:
  bool bCulled = false;
  float shownHeight = 0;
  /// Frames measured while shown: a new entry is laid out over its first frames, and is culled
  /// only once its height has settled.
  int shownFrames = 0;
  FIELDS(TalkItemBase)
};

}  // namespace TAVRO::Chat::Room
