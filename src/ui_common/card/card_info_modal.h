#pragma once

#include "data/cards/card_data.h"
#include "engine/ui/graphics/canvas.h"

namespace TAVRO::Modal {

// Stands in until the card details are built: there is no dialog to open yet.
class CardInfoModal : public engine::Component {
 public:
  /// Null while there is no dialog.
  static engine::Ref<CardInfoModal> Open(engine::Ref<engine::Transform> /*parent*/ = nullptr) {
    return nullptr;
  }
  void Init(engine::Shared<Data::CharaCardData> /*data*/, engine::Action<> /*closeAction*/ = nullptr,
            engine::Action<> /*closeBeginAction*/ = nullptr, bool /*isRewardInfo*/ = false) {}
  void Init(engine::Shared<Data::MemoryCardData> /*data*/, engine::Action<> /*closeAction*/ = nullptr,
            engine::Action<> /*closeBeginAction*/ = nullptr, bool /*isRewardInfo*/ = false) {}
  engine::Ref<engine::Canvas> Canvas() const { return nullptr; }
};

}  // namespace TAVRO::Modal
