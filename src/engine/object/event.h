#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/object/action.h"

namespace engine {

/// Calls its listeners in the order they were added. While it fires, a removed listener is no
/// longer called and an added one waits for the next time. An error ends only its own listener.
template <class... Arguments>
class Event {
 public:
  using Listener = Action<Arguments...>;

  Event() = default;
  Event(Event&&) = default;
  Event& operator=(Event&&) = default;

  void AddListener(Listener listener) {
    if (!listener) return;
    if (!listeners_) listeners_ = std::make_shared<std::vector<Listener>>();
    std::erase(*listeners_, nullptr);
    listeners_->push_back(std::move(listener));
  }
  void RemoveListener(const Listener& listener) {
    if (listeners_) std::erase(*listeners_, listener);
  }
  void RemoveAllListeners() {
    if (listeners_) listeners_->clear();
  }
  int ListenerCount() const {
    if (!listeners_) return 0;
    return static_cast<int>(std::ssize(*listeners_) -
                            std::count(listeners_->begin(), listeners_->end(), nullptr));
  }

  void Invoke(Arguments... arguments) const {
    if (!listeners_) return;
    const auto current = listeners_;  // A listener may free the event itself.
    for (const Listener& listener : std::vector<Listener>(*current)) {
      if (std::find(current->begin(), current->end(), listener) == current->end()) continue;
      Guarded([&] { listener(arguments...); });
    }
  }

 private:
  std::shared_ptr<std::vector<Listener>> listeners_;
};

}  // namespace engine
