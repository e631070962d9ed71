#pragma once

#include "core/prelude.h"
#include "net/master/master_event.h"
#include "net/records/event.h"
#include "net/records/revival.h"

namespace TAVRO::SceneWanderling {

/// The master row of a past event.
using MasterEventRow = Shared<Network::Response::MasterEvent::List>;
/// A row of the cached re-run list. The tab, the panel and the start dialog hold the same row, so
/// that what one of them writes the others read.
using RevivalRow = Shared<Network::Response::RevivalEvent::List>;
/// The event's release record: its rule pages, its opening story and its box gachas.
using ReleaseRow = Shared<Network::Response::ReleaseEvent::List>;
using RevivalDetailRow = Shared<Network::Response::RevivalDetail>;

/// Opens the start dialog of a re-run; the dialog calls the last action once the re-run started.
using OpenAction = Action<RevivalDetailRow, ReleaseRow, RevivalRow, Action<>>;

/// The cached re-run list's rows; empty before the first reply.
Array<RevivalRow> CachedRevivalRows();
/// The cached row of the event, or none.
RevivalRow FindCachedRevival(int eventId);
/// The local year in which the event began, where 2019 counts as 2020 (the first year the app
/// lists).
int StartYear(const Network::Response::MasterEvent::List& event);

}  // namespace TAVRO::SceneWanderling
