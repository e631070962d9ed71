#pragma once

#include "core/prelude.h"

namespace TAVRO::Glintly {

/// The windows that stack over the tabs; the value indexes the manager's window list.
ENUM(EWindowKind, eNone = -1, eMovie = 0, eProfile = 1, eHashtag = 2, eMAX = 3)

/// What a window is opened with; each kind reads only its own fields, 0 when unset.
struct Param {
  int m_movieId = 0;
  int m_charaId = 0;  ///< A character account.
  int m_userId = 0;   ///< Another player.
  int m_hashtagId = 0;
};

/// One layer of the window stack: a window, or the tabs when its kind is eNone.
struct History {
  EWindowKind m_kind = EWindowKind::eNone;
  int m_orderInLayer = 1;
  Param m_param;
};

}  // namespace TAVRO::Glintly
