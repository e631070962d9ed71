#pragma once

#include "data/rows.h"

namespace TAVRO::Notice {

/// A store entry under watch, and whether its notice is out.
template <class Entry>
struct Watch : Data::RowView<Entry> {
  /// True when `condition` has just come to hold. When it stops holding, the watch is armed again.
  bool Triggers(bool condition) {
    return !std::exchange(isPublishedNotice, condition) && condition;
  }

  bool isPublishedNotice = false;
};

}  // namespace TAVRO::Notice
