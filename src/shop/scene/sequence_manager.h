#pragma once

#include "core/sequence/sequence.h"
#include "shop/entry.h"

namespace TAVRO::SceneShop::Sequence {

ENUM(Sequence, Setting = 0, Main = 1, Invalid = 2)

class SequenceManager : public Util::Sequence::SequenceManagerBase<SceneShop> {
 public:
  void Start(const Ref<SceneShop>& owner) override;
};

using SequenceBase = Util::Sequence::SequenceBase<SceneShop>;

/// Goes straight on to the main state.
class ShopSettingSequence : public SequenceBase {
 public:
  Step Execute() override;
  void Exit() override {}
};

/// Waits for the shop list and the store, resends purchases the server has not taken, then
/// builds the tabs; the shop then stays in this state until it closes.
class ShopMainSequence : public SequenceBase {
 public:
  Step Execute() override;
  void Exit() override;

 private:
  /// The scene has gone or asked to close.
  bool IsLeaving() const;
};

}  // namespace TAVRO::SceneShop::Sequence
