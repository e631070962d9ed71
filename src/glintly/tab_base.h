#pragma once

#include "core/prelude.h"
#include "engine/ui/widgets/toggle.h"

namespace TAVRO::Glintly {

class GlintlyManager;

/// One tab of the app's tab bar. The manager turns it on through its toggle.
class TabBase : public Component {
 public:
  /// Fills and shows the tab.
  virtual void Init() = 0;
  /// A window now covers the tab.
  virtual void Suspend() {}
  /// The tab is on top again.
  virtual void Resume() {}

  void Init(const Ref<GlintlyManager>& manager) { m_manager = manager; }
  const Ref<Toggle>& Toggle() const { return m_toggle; }

 protected:
  Ref<GlintlyManager> Manager() const { return m_manager; }

 private:
  Ref<engine::Toggle> m_toggle;
  OptionalRef<GlintlyManager> m_manager;
  FIELDS(TabBase, m_toggle)
};

}  // namespace TAVRO::Glintly
