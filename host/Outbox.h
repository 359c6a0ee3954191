#pragma once

#include "host/OutboxRecord.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

/// The append-only file of finished trainings that no store could take yet: one JSON line
/// per training (OutboxLine), each written whole and flushed to the disk before Append
/// returns. Deliver hands them to a store and then takes them out of the file. A lock file
/// beside it keeps the hosts of one user from appending while another takes records out.
/// Every open refuses a file that is a symlink or not a regular file, and never blocks.
class Outbox {
public:
    /// The outbox's name in its folder.
    static constexpr const char* FileName = "kolaris-outbox.jsonl";

    explicit Outbox(std::filesystem::path file);

    const std::filesystem::path& File() const { return m_file; }

    /// Appends the record, flushed to the disk (the folder too when the file is new).
    /// False, with the reason in `reason`, when it could not be written whole.
    bool Append(const OutboxRecord& record, std::string& reason) const;

    /// The file holds something to deliver.
    bool Pending() const;
    /// How many whole records of the file are `mine` (0 when it cannot be read).
    std::size_t Count(const std::function<bool(const OutboxRecord&)>& mine) const;
    /// The whole records of the file that are `mine`, oldest first (none when it cannot be
    /// read).
    std::vector<OutboxRecord> Records(const std::function<bool(const OutboxRecord&)>& mine) const;

    /// What Deliver did.
    struct Delivery {
        std::size_t Records { 0 };    ///< whole records the store took
        std::size_t Unreadable { 0 }; ///< lines that were no record, moved to UnreadableFile()
        std::size_t Refused { 0 };    ///< records the store refused, moved to RefusedFile()
    };

    /// A record the store refused for what it holds, by its training id, and the store's words.
    struct Refusal {
        std::string TrainingId;
        std::string Reason;
    };

    /// Hands every whole record that is `mine` to `take`, which stores them all or throws (a
    /// StoreError); once it has returned, those records leave the file (the others stay),
    /// and lines that are no record (a write torn by a crash, a foreign line) are moved to
    /// UnreadableFile(). A crash in between leaves the records in the file, to be handed over
    /// again: the store takes a training id once. False with the reason when the file cannot
    /// be read or rewritten; an exception from take leaves the file as it was and passes on.
    bool Deliver(const std::function<bool(const OutboxRecord&)>& mine,
        const std::function<void(const std::vector<OutboxRecord>&)>& take, Delivery& done,
        std::string& reason) const;

    /// As Deliver, but take stores what it can and names the records the store refused
    /// for what they hold (never for an outage, which it throws as a StoreError): those leave
    /// the file too, for RefusedFile(), each line with a "refused" member giving the reason,
    /// so one record the store will never take does not hold back every later one.
    bool DeliverSettingAside(const std::function<bool(const OutboxRecord&)>& mine,
        const std::function<std::vector<Refusal>(const std::vector<OutboxRecord>&)>& take, Delivery& done,
        std::string& reason) const;

    /// Where lines that are no record are kept for a person to look at.
    std::filesystem::path UnreadableFile() const;
    /// Where records the store refused are kept for a person to look at (an outbox
    /// `name.jsonl` has `name-refused.jsonl` beside it): never delivered by itself, and a line
    /// put back into the outbox once the store can take it is delivered as any other.
    std::filesystem::path RefusedFile() const;

private:
    std::filesystem::path m_file;
};
