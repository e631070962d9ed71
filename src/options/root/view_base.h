#pragma once

#include <string>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"

namespace TAVRO::Option {

class OptionRoot;

/// A full-screen view of the settings app, pushed on the root's stack under its title bar. Each
/// push calls Init again, so a view reads its data afresh every time it is shown.
class ViewBase : public UIBase {
 public:
  /// The key of the title shown above the view.
  virtual std::string ViewTitleLocalizeLabel() const = 0;
  virtual void Init(OptionRoot& /*root*/) {}
  /// Shows the view; unless immediate, lifts the touch block that the view going out set.
  virtual Step In(bool bImmediate);
  /// Blocks touch while it plays the out clip, then hides the view.
  virtual Step Out();

  /// Set by the root on push: returns to the view below.
  Action<> OnReturn;

 protected:
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  FIELDS(ViewBase, anmInOut)
};

}  // namespace TAVRO::Option
