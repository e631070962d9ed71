#pragma once

#include "core/prelude.h"
#include "net/api/gacha.h"
#include "net/master/master_gacha.h"

namespace TAVRO::Gacha {

/// Sends a draw and hands its result to the reveal.
class GachaController {
 public:
  /// False when nothing was drawn: refused during a reveal, or the request failed (its dialog is
  /// the request layer's). `onApiFinished` runs only for a draw made.
  static StepOf<bool> ExecuteGacha(int gachaId,
                                   Shared<Network::Response::MasterGacha::List::Mode> mode,
                                   Action<> onApiFinished);
  static void NoticeEventTracking(int gachaId);
  /// The draw's history replaces the listed one, and a draw of the birthday gacha is counted, with
  /// or without a history in the reply.
  static void KeepHistory(const Network::Api::GachaBuy::ResponseData& reply, int gachaId);
};

}  // namespace TAVRO::Gacha
