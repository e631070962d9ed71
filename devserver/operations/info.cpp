#include "devserver/api/operation.h"
#include "net/api/home.h"

namespace devserver {

// Every record of the home comes from the player's documents.
REGISTER(Operation, ServeRecords<Api::InfoGetHomeData>())

}  // namespace devserver
