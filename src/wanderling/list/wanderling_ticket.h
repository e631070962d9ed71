#pragma once

#include "ui_common/header/currency_base.h"

namespace TAVRO::SceneWanderling {

/// A counter of the player's re-run tickets, all items of the event-ticket type together. Its
/// plus button stays hidden: tickets are not sold from here.
class WanderlingTicket : public Common::Header::CurrencyBase {
 public:
  /// Clamped to 0..99,999,999 and grouped by thousands.
  void SetHaveNum(int haveCount) override;
  int Total() const override;
  bool IsAutoUpdateOfKind() const override { return true; }

 protected:
  void Start() override;
};

}  // namespace TAVRO::SceneWanderling
