#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "net/master/master_flickreel.h"

namespace TAVRO::Glintly {

class SwipeEvent;

using WordRow = Network::Response::MasterFlickreelComment::List;

/// A stock word of the post dialog; a locked one cannot be chosen.
class Word : public UIBase {
 public:
  static constexpr const char* casSUFFIX[] = {"①", "②"};

  void Init(const Shared<WordRow>& master, bool unlock, Action<Ref<Word>> callback);
  void OnClick();
  /// 1 or 2 marks the word as chosen in that place; 0 unmarks it.
  void SetSelect(int no);

  bool IsSelect() const { return m_selectObject->activeSelf(); }
  bool IsLocked() const { return m_lockMark->activeSelf(); }
  int Id() const { return m_id; }
  const Shared<WordRow>& Master() const { return m_master; }

 protected:
  void Awake() override;

 private:
  Ref<Text> m_selectNo;
  Ref<Text> m_wordText;
  Ref<GameObject> m_lockMark;
  Ref<Button> m_button;
  Ref<GameObject> m_selectObject;
  FIELDS(Word, m_selectNo, m_wordText, m_lockMark, m_button, m_selectObject)

  int m_id = 0;
  Shared<WordRow> m_master;
  Action<Ref<Word>> m_onChangeValueEvent;
};

/// The dialog in which a comment is made of one or two stock words. Closed by posting, it hands
/// the page the comment and its word ids; otherwise an empty text.
class CommentPostWindow : public UIBase {
 public:
  static constexpr int kMaxSelect = 2;
  static constexpr const char* kHintKey = "GLINTLY_COMMENT_HINT";

  struct PostButton {
    Ref<Button> m_postButton;
    std::vector<Ref<GameObject>> m_enableObject;
    std::vector<Ref<GameObject>> m_disableObject;
    FIELDS(PostButton, m_postButton, m_enableObject, m_disableObject)

    void SetEnable(bool enable);
  };

  void Init(int targetMsec, Action<std::string, std::vector<int>> onCloseEvent);
  void InitList() {
    Init();
    MakeComment();
  }
  void Init();
  void MakeComment();
  void OnSelectWord(Ref<Word> word);
  void OnClear();
  void OnPost();
  void OnClose(const PointerEventData& data);
  void In();
  void Out();

  std::vector<int> SelectIds() const;
  const std::vector<Ref<Word>>& Words() const { return m_listItem; }

 protected:
  void Awake() override;

 private:
  Ref<Word> m_wordTemplate;
  Ref<ScrollRect> m_scrollRect;
  Ref<Text> m_counterText;
  Ref<Text> m_postText;
  OptionalRef<Animation> m_animation;
  Ref<SwipeEvent> m_swipe;
  Ref<Image> m_coverImage;
  Ref<CanvasGroup> m_listCover;
  PostButton m_postButton;
  Ref<Button> m_resetButton;
  Color m_maxSelectColor{1, 0.52f, 0.77f, 1};
  Color m_commentDefaultColor{0.7f, 0.68f, 0.78f, 1};
  Ref<Canvas> m_canvas;
  FIELDS(CommentPostWindow, m_wordTemplate, m_scrollRect, m_counterText, m_postText, m_animation,
         m_swipe, m_coverImage, m_listCover, m_postButton, m_resetButton, m_maxSelectColor,
         m_commentDefaultColor, m_canvas)

  Action<std::string, std::vector<int>> m_onCloseEvent;
  std::string m_postRawText;
  bool m_isDecide = false;
  std::vector<Ref<Word>> m_listItem;
  std::vector<Ref<Word>> m_selectIds;
};

}  // namespace TAVRO::Glintly
