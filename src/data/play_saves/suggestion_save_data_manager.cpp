/*
 * Keeps the save record and the id of the started suggestion side by side in one global store. The
 * two are set independently: a new record leaves the started id as it was, and setting the id does
 * not touch the record.
 */
#include "data/play_saves/suggestion_save_data_manager.h"

#include "data/store_support.h"

namespace TAVRO::Data {

namespace {

struct SuggestionStore {
  Shared<Response::SuggestionSave> suggestionSave = MakeShared<Response::SuggestionSave>();
  int startedId = 0;
};

SuggestionStore& Suggestion() { return Global<SuggestionStore>(); }

}  // namespace

void SuggestionSaveDataManager::Set(const Response::SuggestionSave& suggestionSaveData) {
  Suggestion().suggestionSave = MakeShared<Response::SuggestionSave>(suggestionSaveData);
}

Shared<Response::SuggestionSave> SuggestionSaveDataManager::Get() {
  return Suggestion().suggestionSave;
}

int SuggestionSaveDataManager::StartSuggestionID() { return Suggestion().startedId; }
void SuggestionSaveDataManager::SetStartSuggestionID(int id) { Suggestion().startedId = id; }

}  // namespace TAVRO::Data
