#pragma once

#include "net/enums/quest.h"
#include "net/master/master_suggestion.h"

namespace TAVRO::Data {

/// Every suggestion that any master data has brought. It outlives a restart of the game.
class MasterSuggestionDataManager {
 public:
  using MasterSuggestion = Network::Response::MasterSuggestion;

  /// One suggestion. Every number reads -1 while it has no row.
  struct MasterSuggestionData {
    engine::Shared<MasterSuggestion::List> SuggestionData;

    int SuggestionID() const { return Read(&MasterSuggestion::List::suggestion_id); }
    int CharacterID() const { return Read(&MasterSuggestion::List::character_id); }
    int SuggestionCode() const { return Read(&MasterSuggestion::List::suggestion_code); }
    int SceneType() const { return Read(&MasterSuggestion::List::scene_type); }
    int TimingID() const { return Read(&MasterSuggestion::List::timing_id); }
    int SituationType() const { return Read(&MasterSuggestion::List::situation_type); }
    /// Looked up in the latest table.
    engine::Shared<MasterSuggestion::Timing> Timing() const;

   private:
    int Read(int MasterSuggestion::List::* field) const {
      return SuggestionData ? (*SuggestionData).*field : -1;
    }
  };
  using Datas = engine::Array<engine::Shared<MasterSuggestionData>>;

  /// Adds the suggestions with new ids; a known id keeps its first row. A table that lacks its rows
  /// or its timings is ignored.
  static void Set(const MasterSuggestion& set);

  static engine::Shared<MasterSuggestionData> GetDataFromSuggestionID(int suggestionID);
  /// Never a tutorial's suggestion.
  static engine::Shared<MasterSuggestionData> GetDataFromSuggestionCode(int code);
  static Datas GetDataFromSceneType(Network::SuggestionSceneType type);
  static Datas GetDataFromSituationType(int type);
};

}  // namespace TAVRO::Data
