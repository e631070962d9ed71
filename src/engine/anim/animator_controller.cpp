/*
 * Turns the markup of *.controllers files, or a plain clip list, into controllers, and derives
 * variants with other clips from them. A lookup by name goes to one library, whose constructor
 * reads the files top down: controller, layer, then states and transitions. Each reader takes the
 * attributes it knows, so that whatever is left over can be reported as a mistake. Hashes are
 * filled in last, since they need the finished layer and state names. An override table copies its
 * base rather than editing it, because animators share controllers.
 */
#include "engine/anim/animator_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/anim/clip_markup.h"
#include "engine/assets/resources.h"
#include "engine/base/global.h"

namespace engine {
namespace {

// FNV-1a: stable across runs and builds, so that a saved hash still names its state.
constexpr uint32_t kHashBasis = 2166136261u;
constexpr uint32_t kHashPrime = 16777619u;

// Require only reads the name, so Take must follow it, or the caller's RequireAllTaken would
// reject the name as unknown. Without a `clip` attribute the state keeps a null clip, which is
// allowed; a clip name that finds nothing is an error.
AnimatorController::State ReadState(Markup& element) {
  AnimatorController::State state{.name = element.Require("name")};
  element.Take("name");
  if (const std::optional<std::string> clip = element.Take("clip")) {
    state.clip = AnimationClip::TryFind(*clip);
    if (!state.clip) element.Fail(fmt::format("no *.clips file has a clip {}", *clip));
  }
  TakeClipAttribute(element, "speed", state.speed);
  return state;
}

AnimatorTransition ReadTransition(Markup& element) {
  AnimatorTransition transition;
  TakeClipAttributes(element, transition);
  return transition;
}

// Runs once the whole layer is read, so a transition may stand above the states it names. An empty
// `from` or `to` passes unchecked.
void CheckTransitions(const Markup& element, const AnimatorController::Layer& layer) {
  for (const AnimatorTransition& transition : layer.transitions) {
    for (const std::string* name : {&transition.from, &transition.to}) {
      if (!name->empty() && !layer.Find(*name))
        element.Fail(fmt::format("layer {} has no state {}", layer.name, *name));
    }
  }
}

AnimatorController::Layer ReadLayer(Markup& element) {
  AnimatorController::Layer layer{.name = element.Require("name")};
  element.Take("name");
  RequireAllTaken(element);
  for (Markup& child : element.children) {
    if (child.tag == "State") {
      layer.states.push_back(ReadState(child));
    } else if (child.tag == "Transition") {
      layer.transitions.push_back(ReadTransition(child));
    } else {
      child.Fail("expected <State> or <Transition>");
    }
    RequireAllTaken(child);
  }
  CheckTransitions(element, layer);
  return layer;
}

AnimatorController ReadController(Markup& element, std::string name) {
  AnimatorController controller{.name = std::move(name)};
  RequireAllTaken(element);
  for (Markup& child : element.children) {
    if (child.tag == "Layer") {
      controller.layers.push_back(ReadLayer(child));
    } else if (child.tag == "Trigger") {
      controller.triggers.push_back(child.Require("name"));
      child.Take("name");
    } else {
      child.Fail("expected <Layer> or <Trigger>");
    }
    // This is what catches stray attributes on a Trigger; ReadLayer has already checked those of a
    // Layer.
    RequireAllTaken(child);
  }
  controller.Hash();
  return controller;
}

struct ControllerLibrary {
  std::map<std::string, Shared<const AnimatorController>, std::less<>> byName;

  ControllerLibrary() {
    for (const std::string& path : Resources::List(".controllers")) {
      const Path file = *Resources::FindFile(path, ".controllers");
      // Has to outlive the loop below, because ReadState looks clips up by name while the elements
      // are being read.
      const ClipScope clips(Resources::FolderOf(file));
      for (Markup& element : Markup::Load(file).children) {
        const std::string name = element.Require("name");
        element.Take("name");
        auto controller = MakeShared<AnimatorController>(ReadController(element, name));
        // The map spans all files, so a name used twice fails even when the two controllers are in
        // different files; emplace leaves the first in place.
        if (!byName.emplace(name, std::move(controller)).second) {
          element.Fail(fmt::format("there is another controller named {}", name));
        }
      }
    }
  }
};

}  // namespace

// The pointer goes into `states` and is good only until that vector changes. Of two states with
// one name, the first is found.
const AnimatorController::State* AnimatorController::Layer::Find(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &State::name);
  return found == states.end() ? nullptr : &*found;
}

// For a state Idle in layer Base Layer, the hash of "Idle" and that of "Base Layer.Idle" both find
// it.
const AnimatorController::State* AnimatorController::Layer::Find(int hash) const {
  const auto found = std::ranges::find_if(states, [&](const State& state) {
    return state.nameHash == hash || state.fullPathHash == hash;
  });
  return found == states.end() ? nullptr : &*found;
}

Shared<const AnimatorController> AnimatorController::Find(std::string_view name) {
  const auto& controllers = Global<ControllerLibrary>().byName;
  const auto found = controllers.find(name);
  if (found == controllers.end())
    throw std::runtime_error(fmt::format("no *.controllers file has a controller {}", name));
  return found->second;
}

Shared<const AnimatorController> AnimatorController::FromClips(
    const ClipList& clips, std::vector<AnimatorTransition> transitions) {
  Layer layer{.name = "Base Layer", .transitions = std::move(transitions)};
  for (const ClipList::Entry& entry : clips.entries) {
    layer.states.push_back({.name = entry.name, .clip = entry.clip});
  }
  // A state that only transitions name has no clip.
  for (const AnimatorTransition& transition : layer.transitions) {
    for (const std::string* name : {&transition.from, &transition.to}) {
      // Find also sees the states added here, so each name is added once. With one clip Open and
      // the transitions Open to Idle and Idle to Open, the states are Open, then Idle.
      if (!name->empty() && !layer.Find(*name)) layer.states.push_back({.name = *name});
    }
  }
  AnimatorController controller;
  controller.layers.push_back(std::move(layer));
  controller.Hash();
  return MakeShared<AnimatorController>(std::move(controller));
}

int AnimatorController::StringToHash(std::string_view text) {
  uint32_t hash = kHashBasis;
  // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
  // change the hash between platforms. The multiplication wraps modulo 2^32 by design, so results
  // are often negative as int.
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * kHashPrime;
  return static_cast<int>(hash);
}

std::vector<Shared<const AnimationClip>> AnimatorController::animationClips() const {
  std::vector<Shared<const AnimationClip>> clips;
  for (const Layer& layer : layers) {
    for (const State& state : layer.states) {
      if (state.clip && std::ranges::find(clips, state.clip) == clips.end())
        clips.push_back(state.clip);
    }
  }
  return clips;
}

// Must run again after a layer or state is renamed; exchanging clips leaves the hashes valid.
void AnimatorController::Hash() {
  for (Layer& layer : layers) {
    for (State& state : layer.states) {
      state.nameHash = StringToHash(state.name);
      state.fullPathHash = StringToHash(layer.name + "." + state.name);
    }
  }
}

// The base must not be null. The body reads `base_`, as the parameter has been moved from by then.
AnimatorOverrideController::AnimatorOverrideController(Shared<const AnimatorController> base)
    : base_(std::move(base)) {
  for (const Shared<const AnimationClip>& clip : base_->animationClips())
    overrides_.push_back({clip, nullptr});
}

// Originals not listed keep what they had, an empty replacement brings the original back, and of
// two entries for one original the later wins.
void AnimatorOverrideController::ApplyOverrides(const std::vector<Override>& overrides) {
  for (const Override& given : overrides) {
    for (Override& own : overrides_) {
      if (own.original == given.original) own.replacement = given.replacement;
    }
  }
}

bool AnimatorOverrideController::Set(std::string_view originalName,
                                     Shared<const AnimationClip> replacement) {
  for (Override& own : overrides_) {
    if (own.original->name == originalName) {
      own.replacement = std::move(replacement);
      return true;
    }
  }
  return false;
}

// Each call builds a new controller from the table as it stands, so later changes to the table do
// not reach one handed out before. States keep their names, hashes and order.
Shared<const AnimatorController> AnimatorOverrideController::controller() const {
  AnimatorController controller = *base_;
  for (AnimatorController::Layer& layer : controller.layers) {
    for (AnimatorController::State& state : layer.states) {
      for (const Override& own : overrides_) {
        if (own.replacement && state.clip == own.original) state.clip = own.replacement;
      }
    }
  }
  return MakeShared<AnimatorController>(std::move(controller));
}

}  // namespace engine
