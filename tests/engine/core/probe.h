#pragma once

#include <gmock/gmock.h>

#include "tests/support/engine_test.h"

/// What the probes of the running test did, in order.
struct ProbeLog {
  static void Add(std::string entry) { Global<ProbeLog>().entries.push_back(std::move(entry)); }
  /// The entries since the last call, separated by blanks.
  static std::string Take() { return Join(std::exchange(Global<ProbeLog>().entries, {}), " "); }

  std::vector<std::string> entries;
};

/// Logs its lifecycle as "<object name>.<method>".
class Probe : public Component {
 public:
  static Ref<Probe> Create(std::string name, const Ref<Transform>& parent = nullptr) {
    return GameObject::Create(std::move(name), parent)->AddComponent<Probe>();
  }
  void Note(std::string what) { ProbeLog::Add(name() + "." + what); }

  int number = 0;
  OptionalRef<Probe> other;
  std::vector<Ref<Transform>> items;
  Event<> event;

 private:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  FIELDS(Probe, number, other, items, event)
};
