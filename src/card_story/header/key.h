#pragma once

#include "ui_common/header/currency_base.h"

namespace TAVRO::SceneCardStory::Header {

/// The story key counter: always the keys the player holds, with a button to get more.
class Key : public Common::Header::CurrencyBase {
 public:
  int Total() const override;
  bool IsAutoUpdateOfKind() const override { return true; }

 protected:
  void Update() override;
};

}  // namespace TAVRO::SceneCardStory::Header
