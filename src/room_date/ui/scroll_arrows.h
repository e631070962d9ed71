// The arrows beside a date list that tell that entries are hidden past its ends.
#pragma once

#include "core/prelude.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace TAVRO::RoomDate {

/// Whether the list hides entries before its first shown end (top, or left) and after its last.
struct HiddenEnds {
  bool before = false;
  bool after = false;
};

/// An end counts as hidden once more than a quarter of its outermost entry is cut off; a list
/// that fits its view, or has no entries, hides nothing.
HiddenEnds HiddenPastEnds(const ScrollRect& scroll, const Ref<Transform>& first,
                          const Ref<Transform>& last, bool vertical);

}  // namespace TAVRO::RoomDate
