#include "net/api/quest.h"

#include "devserver/api/operation.h"

namespace devserver {

REGISTER(Operation, ServeRecords<Api::QuestGetChapter>())

}  // namespace devserver
