#pragma once

#include <string>

#include "core/behaviour/behaviour_singleton.h"
#include "net/records/login_bonus.h"

namespace TAVRO::Common::Card {
class CardSUI;
class CardPartsSUI;
}  // namespace TAVRO::Common::Card

namespace TAVRO::LoginBonus {

namespace UI {
class LoginBonusIcon;
}

/// Builds the icon of one reward: a card, else the first item, else the first collection.
class LoginBonusIconGenerator : public BehaviourSingleton<LoginBonusIconGenerator> {
 public:
  using Reward = Network::Response::LoginBonus::List::Reward;

  /// The colours the bonus gives its icons' numbers and counts, as HTML colour texts.
  struct Colors {
    std::string noColor;
    std::string noOutlineColor;
    std::string numColor;
    std::string numOutlineColor;
  };

  /// None for a missing row.
  static Ref<UI::LoginBonusIcon> Generate(const Shared<Reward>& row, const std::string& bg,
                                          const Colors& colors, const Ref<Transform>& parent,
                                          bool isViewRewardNo);
  static void Setup(const Ref<UI::LoginBonusIcon>& icon, const Shared<Reward>& row,
                    const std::string& bg, const Colors& colors, bool isViewRewardNo);

 private:
  void SetupCard(const Ref<UI::LoginBonusIcon>& icon, const Network::Response::CardResult& card);
  void SetupItem(const Ref<UI::LoginBonusIcon>& icon, const Reward& row, const Colors& colors);
  void SetupCollection(const Ref<UI::LoginBonusIcon>& icon, int collectionId);
  static Step LoadStill(Ref<UI::LoginBonusIcon> icon, std::string collectionCode);

  Ref<GameObject> loginIconPrefab;
  Ref<GameObject> cardSPrefab;
  Ref<GameObject> cardPartsSPrefab;
  FIELDS(LoginBonusIconGenerator, loginIconPrefab, cardSPrefab, cardPartsSPrefab)
};

}  // namespace TAVRO::LoginBonus
