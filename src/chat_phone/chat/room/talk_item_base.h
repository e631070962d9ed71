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
  FIELDS(TalkItemBase)
};

}  // namespace TAVRO::Chat::Room
