#pragma once

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::Glintly {

/// One comment: its poster's icon and name over the words, in the timeline or the comment list.
/// An account's comment stands on a plate; the player's own is pink and opens no profile.
class Comment : public UIBase {
 public:
  static constexpr const char* csPLAYER_COLOR = "#FF85C5";
  static constexpr const char* csMESSAGE_FORMAT = "{0}：{1}";
  /// The name of an account that the master data lack, from the text tables so that every
  /// language has it.
  static constexpr const char* kUnknownAccountKey = "GLINTLY_UNKNOWN_ACCOUNT";

  /// `onOpenProfile` gets the player id and the account id.
  void Init(int userId, int charaId, const std::string& comment, Action<int, int> onOpenProfile,
            bool playPostAnim, bool disableRaycast);
  void OnOpenProfile();
  void SetDisableRaycast() { SetRaycastTarget(m_commentText, false); }

  int UserId() const { return m_userId; }
  int CharaId() const { return m_charaId; }
  std::string Message() const { return m_commentText->text; }
  /// The poster's icon, once it has come.
  OptionalRef<Texture> ShownIcon() const {
    return m_icon->gameObject()->activeSelf() ? m_icon->texture : nullptr;
  }

 protected:
  void Awake() override;

 private:
  void ShowIcon(const Ref<Texture>& texture);
  /// The name, and the second line for the comment when the two fit on one.
  /// A player's comment (`plain`) is drawn as written; the game's own accounts' keep their markup.
  void SetMessage(const std::string& name, const std::string& comment, bool plain);

  Ref<RawImage> m_icon;
  Ref<Text> m_commentText;
  Ref<Button> m_button;
  OptionalRef<Animation> m_postAnimation;
  OptionalRef<GameObject> m_background;
  FIELDS(Comment, m_icon, m_commentText, m_button, m_postAnimation, m_background)

  Action<int, int> m_onOpenProfile;
  int m_charaId = 0;
  int m_userId = 0;
  /// Which load a late picture belongs to: a row may be reused before its icon arrives.
  int m_loadSerial = 0;
};

}  // namespace TAVRO::Glintly
