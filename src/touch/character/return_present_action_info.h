#pragma once

#include <string>
#include <vector>

namespace TAVRO::SceneTouch::Character {

/// The present the character gives back, and what he says with it.
struct ReturnPresentActionInfo {
  int returnPresentID = -1;  ///< Item id; -1 for none.
  int itemCount = 0;
  int card_id = 0;
  int card_type = 0;
  int card_lv = 0;
  std::vector<std::string> words_returnPresent{""};
  std::vector<std::string> motions_returnPresent{""};
  std::vector<std::string> voicePaths_returnPresent;
};

}  // namespace TAVRO::SceneTouch::Character
