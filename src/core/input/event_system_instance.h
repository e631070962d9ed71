#pragma once

#include "core/behaviour/behaviour_base.h"

/// The one switch for touch input: it is on while features or the network layer allow it.
/// Without an instance the getters are false and the setters do nothing.
class EventSystemInstance : public BehaviourBase {
 public:
  /// Features turn this off around their animations and requests; every scene load turns it on.
  static bool Enabled();
  static void SetEnabled(bool flag);
  /// Keeps the network layer's own dialogs usable while a feature has input off.
  static bool EnabledForNetwork();
  static void SetEnabledForNetwork(bool flag);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void UpdateDispatcher();

  /// The engine's EventSystem; the one on this object when the layout names none.
  Ref<Component> eventSystem;
  bool _enabled = true;
  bool _enabledForNetwork = false;
  FIELDS(EventSystemInstance, eventSystem)
};
