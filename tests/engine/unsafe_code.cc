// Each case is a way to leave a dangling pointer behind, and must not compile. With CASE=0 the file
// does compile, which shows that the others fail for their own reason.
#include "core/prelude.h"

struct Plain {
  int value = 0;
#if CASE == 1
  Step MemberOfAnUnpinnedClass() { co_return; }
#endif
};

struct ShopScreen : Component {
  void Close() {}
  Step Sound(std::string byValue) { co_await Seconds(byValue.size()); }
#if CASE == 2
  Step ByReference(const std::string&) { co_return; }
#elif CASE == 3
  Step ByView(std::string_view) { co_return; }
#elif CASE == 4
  Step CapturingLambda() { return [this]() -> Step { co_await Sound(""); }(); }
#elif CASE == 5
  Action<> ownerless = [this] { Close(); };
#elif CASE == 6
  Action<std::string> neverStarted{this, &ShopScreen::Sound};
#elif CASE == 7
  void Forgotten() { Sound(""); }
#endif
};
