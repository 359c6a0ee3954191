#include "host/OutboxRecord.h"

#include "host/RecordFields.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

/// The format number of a line; a later format adds members, a changed one a new number.
constexpr int kOutboxFormat = 1;

using Json = nlohmann::ordered_json;

/// A number of the record as JSON: JSON has no word for a value that is not finite, so those
/// are written as words, to come back exactly as they were (a null would lose which).
Json Number(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

/// The number Number wrote; a null stands for NaN (what lines of earlier hosts have for a
/// value that is not finite). nullopt for anything else.
std::optional<double> ReadNumber(const Json& value)
{
    if (value.is_number())
        return value.get<double>();
    if (value.is_null() || value == "NaN")
        return std::numeric_limits<double>::quiet_NaN();
    if (value == "Infinity")
        return std::numeric_limits<double>::infinity();
    if (value == "-Infinity")
        return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

/// A whole number within the record's 32 bits; nullopt for anything else.
std::optional<double> WholeNumber(const Json& value)
{
    if (!value.is_number_integer())
        return std::nullopt;
    double number = value.get<double>();
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return number;
}

} // namespace

std::string OutboxLine(const OutboxRecord& record)
{
    const ReceivedTraining& training = record.Training;
    Json results = Json::object();
    for (const RecordField& field : RecordFields()) {
        if (field.Kind == FieldKind::Text)
            results[field.Name] = std::string(field.Name) == "Props" ? training.Props : training.Script;
        else if (field.Kind == FieldKind::Integer)
            results[field.Name] = static_cast<std::int64_t>(field.Get(training.Record));
        else
            results[field.Name] = Number(field.Get(training.Record));
    }
    Json line = { { "outbox", kOutboxFormat }, { "trainingId", training.Id }, { "patient", record.Patient },
        { "module", record.Module }, { "results", results } };
    if (!record.Store.empty())
        line["store"] = record.Store;
    if (!training.Journal.empty()) {
        // The journal rides along as JSON; one that is not JSON is kept as its text.
        Json journal = Json::parse(training.Journal, nullptr, false);
        line["journal"] = journal.is_discarded() ? Json(training.Journal) : journal;
    }
    // Bytes that are not UTF-8 are replaced rather than failing the write: the training
    // matters more than one odd letter.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string RefusedLine(std::string_view line, const std::string& reason)
{
    Json json = Json::parse(line, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        std::string kept(line);
        return kept.empty() || kept.back() != '\n' ? kept + "\n" : kept;
    }
    json["refused"] = reason;
    return json.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::optional<OutboxRecord> ParseOutboxLine(std::string_view line)
{
    Json json = Json::parse(line, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    auto text = [](const Json& object, const char* name) -> const std::string* {
        auto found = object.find(name);
        return found != object.end() && found->is_string() ? found->get_ptr<const std::string*>() : nullptr;
    };
    auto format = json.find("outbox");
    if (format == json.end() || *format != kOutboxFormat)
        return std::nullopt;
    const std::string* id = text(json, "trainingId");
    const std::string* patient = text(json, "patient");
    const std::string* module = text(json, "module");
    auto results = json.find("results");
    if (!id || id->empty() || !patient || !module || results == json.end() || !results->is_object())
        return std::nullopt;
    OutboxRecord record { *patient, *module, {}, {} };
    ReceivedTraining& training = record.Training;
    training.Id = *id;
    for (const RecordField& field : RecordFields()) {
        if (field.Kind == FieldKind::Text) {
            const std::string* value = text(*results, field.Name);
            if (!value)
                return std::nullopt;
            (std::string(field.Name) == "Props" ? training.Props : training.Script) = *value;
            continue;
        }
        auto value = results->find(field.Name);
        if (value == results->end())
            return std::nullopt;
        std::optional<double> number = field.Kind == FieldKind::Integer ? WholeNumber(*value) : ReadNumber(*value);
        if (!number)
            return std::nullopt;
        field.Set(training.Record, *number);
        // A count its field cannot hold (a line written by hand, or by something else) would
        // come back as another number.
        if (field.Kind == FieldKind::Integer && field.Get(training.Record) != *number)
            return std::nullopt;
    }
    if (const std::string* store = text(json, "store"))
        record.Store = *store;
    if (auto journal = json.find("journal"); journal != json.end())
        training.Journal = journal->is_string() ? journal->get<std::string>() : journal->dump();
    return record;
}
