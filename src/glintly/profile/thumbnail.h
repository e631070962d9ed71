#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Glintly {

/// A video in a grid or a row: its marks and favourite toggle; a tap opens it unless it is locked.
class Thumbnail : public UIBase {
 public:
  void Init(int movieId);
  void OnOpenMovie();
  void OnSwitchFav(bool flg);

  const Ref<Toggle>& FavToggle() const { return m_favToggle; }
  int MovieId() const { return m_movieId; }
  bool IsLocked() const { return m_lockMark->activeSelf(); }

 protected:
  void Awake() override;

 private:
  OptionalRef<RawImage> m_icon;
  Ref<Toggle> m_favToggle;
  Ref<GameObject> m_noticeMark;
  Ref<GameObject> m_newMark;
  Ref<GameObject> m_lockMark;
  OptionalRef<Button> m_button;
  FIELDS(Thumbnail, m_icon, m_favToggle, m_noticeMark, m_newMark, m_lockMark, m_button)

  int m_movieId = 0;
};

}  // namespace TAVRO::Glintly
