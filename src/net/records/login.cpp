#include "data/service/user_manager.h"
#include "net/records/account.h"

namespace TAVRO::Network::Response {

void Login::Cache() const {
  // A reply that leaves the record out says nothing about the account.
  if (id != 0) Data::UserManager::OnLogin(id);
}

}  // namespace TAVRO::Network::Response
