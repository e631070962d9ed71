#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/scenario/sns.h"
#include "engine/base/shared.h"
#include "net/records/scenario.h"

namespace TAVRO::Adv::Data {

/// The chat logs of this run by scenario code, kept with the local save. The server keeps the
/// logs: a room that restores puts the server's save of its chats in here in place of what was
/// held, and the log written for a chat marked read is added here. The save's file holds none of
/// them (the map has no field in the table), so every run starts with none.
struct ChatData {
  NESTED_ENUM(LogType, None = 0, Message = 1, Image = 2, Movie = 3, Stamp = 4, StageDirection = 5)

  /// One posted item. Texts are kept as the script wrote them, with every language.
  struct LogBase {
    LogType type = LogType::None;
    int charaId = 0;
    std::string name;
    std::string message;
    std::string image;
    int purchaseCost = 0;
    std::string thumbnailImage;
    std::string checkPoint;
    FIELDS(LogBase, type, charaId, name, message, image, purchaseCost, thumbnailImage, checkPoint)
  };

  /// The log of one chat scenario.
  struct Data {
    bool IsFirstMessage() const { return logs.empty(); }
    void AddMessage(int charaId, std::string name, std::string message);
    void AddImage(int charaId, std::string name, std::string image, int purchaseCost,
                  std::string checkPoint);
    void AddMovie(int charaId, std::string name, std::string image, int purchaseCost,
                  std::string thumbnailImage, std::string checkPoint);
    void AddStamp(int charaId, std::string name, std::string image);
    void AddStageDirection(std::string text);
    /// The last entry as JSON; "" for an empty log.
    std::string GetLastMessage();

    /// The last script command that was logged: where the chat resumes.
    int executeCommandId = 0;
    engine::Shared<Sns> snsData;
    std::vector<LogBase> logs;
    std::vector<int> selectedId;
    FIELDS(Data, executeCommandId, snsData, logs, selectedId)
  };

  /// The key of the scenario value in which a log travels to and from the server.
  static constexpr std::string_view kScenarioValueKey = "ChatData";

  /// The log that the server's save of a scenario carries, if any.
  static engine::Shared<Data> FromScenarioSave(const Network::Response::ScenarioSave::List& save);
  /// Files that log under its scenario code.
  void RestoreFromScenarioSave(const Network::Response::ScenarioSave::List& save);

  std::map<std::string, engine::Shared<Data>> datas;
  FIELDS(ChatData)
};

}  // namespace TAVRO::Adv::Data
