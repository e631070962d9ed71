#pragma once

#include "glintly/profile/profile.h"
#include "glintly/window_base.h"

namespace TAVRO::Glintly {

/// Another player's or a character account's profile, over the tabs.
class ProfileWindow : public WindowBase {
 public:
  void Init(const Param& param) override;

  const Ref<Profile>& Body() const { return m_body; }

 private:
  Ref<Profile> m_body;
  FIELDS(ProfileWindow, m_body)
};

/// The player's own profile: the videos they marked.
class MyProfile : public TabBase {
 public:
  void Init() override { m_body->Init(EProfileKind::eOwn, 0); }

  const Ref<Profile>& Body() const { return m_body; }

 private:
  Ref<Profile> m_body;
  FIELDS(MyProfile, m_body)
};

/// The shop tab shows only what its page holds.
class Shop : public TabBase {
 public:
  void Init() override {}
};

}  // namespace TAVRO::Glintly
