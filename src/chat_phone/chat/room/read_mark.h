#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Chat::Room {

/// "Read" under an entry, with the number of members who read it.
class ReadMark : public UIBase {
 public:
  /// No number for 0, as between two people the label says it all.
  void SetNum(int count);
  /// The mark keeps its place while hidden, so that the timeline does not move when it shows.
  void SetShown(bool shown);

 private:
  void Awake() override;

  Ref<Text> textRead;
  Ref<Text> textReadNum;
  FIELDS(ReadMark, textRead, textReadNum)
};

}  // namespace TAVRO::Chat::Room
