#pragma once

#include "engine/base/registry.h"
#include "tools/pack/pack.h"

namespace pack {

// One kind of source. In any file of the tool:
//
//   void PackScores(Pack& pack) {
//     pack.ForEach(".score", [&](const SourceFile& file) {
//       const std::string score = file.Read();
//       pack.Place(file, file.AddressAs(".wav"),
//                  pack.Cached("tools/pack/media/", score, [=] { return Synthesise(score); }));
//     });
//   }
//   REGISTER(PackStep, "scores", PackScores)
//
// Steps run one after another, in the order of their names.
struct PackStep {
  const char* name;
  void (*plan)(Pack& pack);
};

// A call in the game's code whose first argument, when it is a literal, names content.
struct CodeReference {
  const char* call;  // "LocalizeManager::Get"
  Kind kind;
  const char* pattern = "{}";  // Makes the name from the literal: "sound/bgm/{}".
};

}  // namespace pack
