#pragma once

#include <vector>

#include "engine/video/video_decoder.h"
#include "net/enums/account.h"

namespace TAVRO::Glintly {

/// The text track a video page shows: the one in the player's language when the file carries it,
/// else the first; -1 when the file has none.
int SubtitleTrackFor(const std::vector<engine::TextTrack>& tracks, Network::LanguageId language);

}  // namespace TAVRO::Glintly
