#pragma once

#include "host/ReceivedTraining.h"

#include <optional>
#include <string>
#include <string_view>

/// One training waiting in the outbox for a store to take it: whose, of which module, and
/// the training itself with its id. The same record serves every store engine.
struct OutboxRecord {
    std::string Patient; ///< UTF-8
    std::string Module;  ///< the module's Code
    ReceivedTraining Training;
    /// The store the training was meant for (the database file), so an outbox in a shared
    /// folder is taken in only by that store; empty when there was none (any store takes it).
    std::string Store;
};

/// The record as one line of JSON ending with a line end (no line end inside), so a
/// record is whole exactly when its line is: {"outbox": 1, "trainingId", "patient",
/// "module", "results": {the record's fields by name, Script and Props included},
/// "journal" and "store" only when there is one}.
std::string OutboxLine(const OutboxRecord& record);

/// A record's line (as OutboxLine wrote it) with a "refused" member giving why the store
/// refused it, ending with a line end; the line as it was when it is no JSON object.
std::string RefusedLine(std::string_view line, const std::string& reason);

/// The record a line holds (with or without its line end); nullopt when the line is torn,
/// is not JSON, lacks a member or field, or has another format number.
std::optional<OutboxRecord> ParseOutboxLine(std::string_view line);
