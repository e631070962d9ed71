#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/behaviour/behaviour_base.h"
#include "core/ui/ui_base.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "scenario/data/chapter.h"

namespace TAVRO::Adv {

class AssetLoader;

/// One character on the stage: a figure in a slot that fades in and out.
class Character : public UIBase {
 public:
  static constexpr float FadeTime = 0.25f;

  void Init(Shared<Data::Character::CharaData> data);
  bool IsIn() const { return bIn; }
  CharaDisplayPos CurrentPos = CharaDisplayPos::Invalid;
  Shared<Data::Character::CharaData> CharaData;

  /// Shows the character's figure; without art for it, a silhouette in its colour.
  void Load(const Ref<Sprite>& figure);
  Step In(bool bImmediate);
  Step Out(bool bImmediate);
  void SetColor(Color color);
  void SetMouthOpen(bool open);

 private:
  Ref<Image> figure;
  Ref<CanvasGroup> group;
  OptionalRef<GameObject> mouth;
  bool bIn = false;
  FIELDS(Character, figure, group, mouth)
};

/// The characters of a play by script id, in the order they first came on, and the four slots.
class CharacterManager : public BehaviourBase {
 public:
  /// Makes or refreshes the character without showing it.
  Step Load(std::string id, Shared<Data::Character::CharaData> data);
  /// Shows it, first sending off whoever it cannot stand with: only a Left and a Right character
  /// stand together.
  Step On(std::string id, Shared<Data::Character::CharaData> data);
  Step Off(std::string id);
  Step OffAll(bool bImmediate);
  void SetColor(const std::string& id, Color color);
  void StartAutoLipSync(const std::string& id);
  void MessageFinished(const std::string& id);
  void RemoveAll();
  /// The character of that id; empty when there is none.
  Ref<Character> Get(const std::string& id) const;
  std::vector<Ref<Character>> GetAll() const;
  /// Where figures come from; without one every character is a silhouette.
  Ref<AssetLoader> loader;

 private:
  Step LipSync(std::string id);

  Ref<GameObject> emotePlayerPrefab;
  std::vector<Ref<Transform>> charaPoses;
  std::vector<std::pair<std::string, Ref<Character>>> characterObjs;
  std::vector<std::pair<std::string, Coroutine>> lipSyncs;
  FIELDS(CharacterManager, emotePlayerPrefab, charaPoses)
};

}  // namespace TAVRO::Adv
