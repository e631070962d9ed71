#include "net/api/quest.h"

#include "devserver/api/operation.h"

namespace devserver {
namespace {

/// A row of sample/quest/server/quest_tips.tsv: what helps a player who is stuck on the map.
struct QuestTip {
  std::string message;
  int target_type = 0;  ///< TipsTargetType
  FIELDS(QuestTip, message, target_type)
};

void FillQuestTips(Call& call, Response::Tips& record) {
  record.list.Clear();
  for (const QuestTip& row : call.Table<QuestTip>("quest_tips"))
    record.list.Add(
        MakeShared<Response::TipRow>({.message = row.message, .target_type = row.target_type}));
}
REGISTER(RecordSource, Supply<FillQuestTips>())

}  // namespace

REGISTER(Operation, ServeRecords<Api::QuestGetChapter>())

}  // namespace devserver
