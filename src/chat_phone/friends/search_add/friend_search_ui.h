#pragma once

#include "chat_phone/friends/search_add/friend_search_add_item_ui.h"
#include "engine/ui/text/input_field.h"

namespace TAVRO::Phone::FriendSearchAdd {

/// The search page: the player's own friend ID to hand out, a search by another player's ID, and
/// the players found, or those the server suggests while no ID is searched for.
class FriendSearchUI : public UIBase {
 public:
  static constexpr int kFriendCodeLength = 10;

  Step Init();
  void Search();
  void DeleteSearch();
  /// The server's suggestions again.
  Step ListReload(bool bLoading);
  /// The search and clear buttons show only while something is typed.
  void BtnCheck(const std::string& text);
  bool IsUpdated() const { return bUpdatedView; }

 protected:
  void OnEnable() override;

 private:
  Step SearchById();
  void CreateList(bool searched);

  Ref<ScrollRect> scrollRect;
  Ref<Text> textMyId;
  Ref<Text> textMyIdHeader;
  Ref<Text> textPlaceholder;
  Ref<Text> textSearchButton;
  Ref<InputField> inputField;
  Ref<Button> buttonUpdate;
  Ref<Button> buttonSearch;
  Ref<Button> buttonClear;
  Ref<FriendSearchAddItemUI> itemPrefab;
  Ref<Transform> listRoot;
  /// The list shows the result of a search by ID.
  bool isSearch = false;
  bool bUpdatedView = false;
  FIELDS(FriendSearchUI, scrollRect, textMyId, textMyIdHeader, textPlaceholder, textSearchButton,
         inputField, buttonUpdate, buttonSearch, buttonClear, itemPrefab, listRoot)
};

}  // namespace TAVRO::Phone::FriendSearchAdd
