#pragma once

#include <map>
#include <utility>

#include "rhythm_game/character/player_character.h"
#include "rhythm_game/effects/running_character_type.h"

namespace engine {
class Texture;
}  // namespace engine

namespace TAVRO::RhythmGame::Character {

/// The vehicle that carries the three team characters when they run together (runner slot All).
/// It flies up to strike the top lane and comes down to the bottom lane; its riders show their
/// own pictures.
class PlayerVehicle : public PlayerCharacter {
 public:
  struct InitializeParamVehicle : InitializeParamBase {
    /// By rider slot (left, centre, right): the rider's card and whether it is the subscriber's
    /// character.
    std::map<RunningCharacterType, std::pair<Shared<Data::CharaCardData>, bool>> charaDatas;
  };

  void Initialize(InitializeParamVehicle param);
  void UpdateTime(float time) override;
  void ChangeAnimation(PlayerAnimationParam param) override;
  void SetDamageColor() override;
  void ClearTexColor() override;
  /// The vehicle's pictures do not change with its poses.
  void SetAnimationTex(std::string /*key*/) override {}
  std::vector<Shared<Data::CharaCardData>> CharaCard() const override { return {}; }
  /// Shows the rider of a slot, when it has a picture, or hides it.
  void SetEnableCharacter(RunningCharacterType type, bool enable);
  /// The subscriber's ride picture, else entry `index` (the first when out of range).
  Ref<Texture> GetRideTexture(int index, bool isVip) const;

 protected:
  std::string GetAnimationName(PlayerAnimationParam& param) override;
  int CalcMoveFrame() const override;

 private:
  std::array<OptionalRef<RawImage>, 3> Riders() const {
    return {imageCharacterLeft, imageCharacterCenter, imageCharacterRight};
  }
  /// The riders' own colours, in the order of Riders().
  std::array<Color*, 3> RiderColors() {
    return {&initColorCharaLeft, &initColorCharaCenter, &initColorCharaRight};
  }
  void UpdateVehicleState();

  OptionalRef<RawImage> imageCharacterLeft;
  OptionalRef<RawImage> imageCharacterRight;
  OptionalRef<RawImage> imageCharacterCenter;
  OptionalRef<ParticleSystem> particleAdd;
  Array<Ref<Texture>> testCharacterRideTextures;
  OptionalRef<Texture> testVipCharacterRideTexture;
  FIELDS(PlayerVehicle, imageCharacterLeft, imageCharacterRight, imageCharacterCenter, particleAdd,
         testCharacterRideTextures, testVipCharacterRideTexture)

  Color initColorCharaLeft = Color::White();
  Color initColorCharaRight = Color::White();
  Color initColorCharaCenter = Color::White();
};

}  // namespace TAVRO::RhythmGame::Character
