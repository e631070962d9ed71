#pragma once

#include <string>
#include <vector>

#include "core/ui/ui_base.h"

namespace TAVRO::Common {

/// Sets the texts below it that shrink to fit (`bestFit`) at the size of the one that shrank most,
/// so that a row or grid of labels reads evenly rather than each at a size of its own. It looks
/// again whenever a label's words or box change, as with another language or screen shape.
class EvenTextSizes : public UIBase {
 protected:
  void LateUpdate() override;

 private:
  std::string Snapshot();
  void Even();

  std::vector<Ref<Text>> Texts() const;
  std::string evened;
};

}  // namespace TAVRO::Common
