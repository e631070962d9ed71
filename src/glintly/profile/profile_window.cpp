/*
 * Opens a profile over the tabs: a user id of 1 or more selects the player's page, otherwise the
 * character account's.
 */
#include "glintly/profile/profile_window.h"

namespace TAVRO::Glintly {

COMPONENT(::TAVRO::Glintly::ProfileWindow)
COMPONENT(::TAVRO::Glintly::MyProfile)
COMPONENT(::TAVRO::Glintly::Shop)

void ProfileWindow::Init(const Param& param) {
  WindowBase::Init(param);
  if (param.m_userId >= 1) {
    m_body->Init(EProfileKind::eUser, param.m_userId);
  } else {
    m_body->Init(EProfileKind::eNPC, param.m_charaId);
  }
}

}  // namespace TAVRO::Glintly
