#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "glintly/layout_pass.h"
#include "net/master/master_flickreel.h"

namespace TAVRO::Glintly {

using TagElement = Network::Response::MasterFlickreel::List::Tag;

/// One tag of a video in its full list; a tap opens the videos of the tag.
class Hashtag : public UIBase {
 public:
  void Init(const Shared<TagElement>& tag);
  void OnSelect();

 protected:
  void Awake() override;

 private:
  Ref<Text> m_nameText;
  OptionalRef<Button> m_button;
  FIELDS(Hashtag, m_nameText, m_button)

  Shared<TagElement> m_tag;
};

/// A video's tags: a few slots, and when there are more, a full list that opens over them.
class HashtagList : public UIBase {
 public:
  /// "#" and the tag's title; empty for a tag the master data lack.
  static std::string TagLabel(int tagId);

  void Init(Array<Shared<TagElement>> tags);
  void OpenList() { DispList(true); }
  void CloseList() { DispList(false); }
  void DispList(bool disp);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void InitList();
  void CalcLayout();

  OptionalRef<Animation> m_animation;
  OptionalRef<GameObject> m_moreInfoObject;
  /// The slots, each with its text.
  std::vector<Ref<GameObject>> m_tagObject;
  std::vector<Ref<GameObject>> m_enableObjects;
  std::vector<Ref<GameObject>> m_disableObjects;
  Ref<Hashtag> m_itemTemplate;
  Ref<Transform> m_listRoot;
  FIELDS(HashtagList, m_animation, m_moreInfoObject, m_tagObject, m_enableObjects, m_disableObjects,
         m_itemTemplate, m_listRoot)

  Array<Shared<TagElement>> m_tagIds;
  bool m_updateLayout = false;
  LayoutPass m_layout;
};

}  // namespace TAVRO::Glintly
