#pragma once

#include "scenario/select/text/controller.h"

namespace TAVRO::Phone {
class SelectView;
}

namespace TAVRO::Adv::Select::Phone {

/// A text block on the call screen, which has room for five answers; the answer taken is then
/// spoken as the player's line of the call.
class TextController : public Text::Controller {
 public:
  TextController(Ref<Manager> manager, Ref<Main> main, Ref<TAVRO::Phone::SelectView> phoneView);

  Step Execute(Info info) override;

 private:
  Ref<TAVRO::Phone::SelectView> phoneView;
};

}  // namespace TAVRO::Adv::Select::Phone
