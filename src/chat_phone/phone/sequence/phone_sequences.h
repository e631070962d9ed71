#pragma once

#include <string>

#include "chat_phone/phone/scene_phone.h"
#include "core/sequence/sequence.h"

namespace TAVRO::ScenePhone::Sequence {

ENUM(Sequence, Top = 0, CallList = 1, Calling = 2, Invalid = 3)

/// The character whose calls are listed.
struct OptionCallList : Util::Sequence::SequenceOptionBase {
  int charaId = 0;
};

/// A call chosen in the history.
struct OptionCalling : Util::Sequence::SequenceOptionBase {
  int charaNo = 0;
  std::string scenarioCode;
  Ref<Phone::History::HistoryListItem> item;
};

class SequenceManager : public Util::Sequence::SequenceManagerBase<ScenePhone> {
 public:
  void Start(const Ref<ScenePhone>& owner, Util::Sequence::SequenceNumber seq,
             const Shared<Util::Sequence::SequenceOptionBase>& given) override;
  /// Remembers the state in the scene's restore record, then enters it.
  void Execute(Util::Sequence::SequenceNumber seq,
               const Shared<Util::Sequence::SequenceOptionBase>& given = nullptr) override;
};

/// The history, the phone book and the friends.
class SequenceTop : public Util::Sequence::SequenceBase<ScenePhone> {
 public:
  Step Execute() override;
  void Exit() override;

 private:
  Step Tutorial();
  /// Opens the bond list, or closes it when open; the open step lasts as long as the list.
  Step ViewBondsList();
};

/// One character's calls; a call plays without leaving the state.
class SequenceCallList : public Util::Sequence::SequenceBase<ScenePhone> {
 public:
  Step Execute() override;
  void Exit() override;

 private:
  void Listen();
  Step OnSelect(Shared<Network::Response::Phone::List::Phone> row);
  Step PlayAdv(std::string scenarioCode);
  void UpdateHeader();

  int charaId = 0;
};

/// Plays a call of the history, then returns to where the player came from.
class SequenceCalling : public Util::Sequence::SequenceBase<ScenePhone> {
 public:
  Step Execute() override;
  void Exit() override;
};

}  // namespace TAVRO::ScenePhone::Sequence
