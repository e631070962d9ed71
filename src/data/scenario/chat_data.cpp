/*
 * Builds the log of a chat entry by entry and reads it back from the server's scenario save. The
 * Add methods go through AppendLog, which fills the fields common to all entries, and then set
 * those of their own type. A restored log replaces the one held under the same scenario code.
 */
#include "data/scenario/chat_data.h"

#include "engine/reflect/json.h"

namespace TAVRO::Adv::Data {
namespace {

// The reference points into the vector, so it holds only until the next entry is appended.
ChatData::LogBase& AppendLog(ChatData::Data& log, ChatData::LogType type, int charaId,
                             std::string name) {
  ChatData::LogBase& entry = log.logs.emplace_back();
  entry.type = type;
  entry.charaId = charaId;
  entry.name = std::move(name);
  return entry;
}

}  // namespace

void ChatData::Data::AddMessage(int charaId, std::string name, std::string message) {
  AppendLog(*this, LogType::Message, charaId, std::move(name)).message = std::move(message);
}

void ChatData::Data::AddImage(int charaId, std::string name, std::string image, int purchaseCost,
                              std::string checkPoint) {
  LogBase& entry = AppendLog(*this, LogType::Image, charaId, std::move(name));
  entry.image = std::move(image);
  entry.purchaseCost = purchaseCost;
  entry.checkPoint = std::move(checkPoint);
}

void ChatData::Data::AddMovie(int charaId, std::string name, std::string image, int purchaseCost,
                              std::string thumbnailImage, std::string checkPoint) {
  AddImage(charaId, std::move(name), std::move(image), purchaseCost, std::move(checkPoint));
  // AddImage has just appended the entry as an image, so the last one is turned into a movie.
  logs.back().type = LogType::Movie;
  logs.back().thumbnailImage = std::move(thumbnailImage);
}

void ChatData::Data::AddStamp(int charaId, std::string name, std::string image) {
  AppendLog(*this, LogType::Stamp, charaId, std::move(name)).image = std::move(image);
}

// A stage direction has no speaker, hence character 0 and no name.
void ChatData::Data::AddStageDirection(std::string text) {
  AppendLog(*this, LogType::StageDirection, 0, "").message = std::move(text);
}

std::string ChatData::Data::GetLastMessage() {
  return logs.empty() ? "" : engine::ToJson(logs.back());
}

engine::Shared<ChatData::Data> ChatData::FromScenarioSave(
    const Network::Response::ScenarioSave::List& save) {
  for (const auto& pair : save.scenario_value) {
    // An empty value is passed over, so the first filled one under the key wins.
    if (pair->key != kScenarioValueKey || pair->value.empty()) continue;
    auto log = engine::MakeShared<Data>();
    engine::FromJsonOverwrite(pair->value, *log);
    return log;
  }
  return nullptr;
}

void ChatData::RestoreFromScenarioSave(const Network::Response::ScenarioSave::List& save) {
  // A save that carries no log leaves the held one in place.
  if (auto log = FromScenarioSave(save)) datas[save.code] = log;
}

}  // namespace TAVRO::Adv::Data
