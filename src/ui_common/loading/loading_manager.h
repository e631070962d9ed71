#pragma once

namespace TAVRO::Common::Loading {

// Stands in until the loading overlay is built.
class LoadingManager {
 public:
  static bool IsViewSimple() { return false; }
  static void SetTouchBlock(bool) {}
  static void SetSimpleLoading(bool /*visible*/, bool /*bBlackFilter*/ = false,
                               bool /*bTapBlocker*/ = true, bool /*bProgress*/ = false) {}
};

}  // namespace TAVRO::Common::Loading
