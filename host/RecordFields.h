#pragma once

#include "module/records/TrnResults.h"

#include <vector>

/// How a field of the results record is kept and shown.
enum class FieldKind {
    Date,     ///< a day count (TDateTime)
    Duration, ///< a fraction of a day
    Integer,
    Real,
    Text, ///< a text handle; the host keeps the text beside the record
};

/// One field of the results record: its name as the record has it, its kind, and (for the
/// number kinds) how to read and write it.
struct RecordField {
    const char* Name;
    FieldKind Kind;
    double (*Get)(const TRN_RESULTS&);       ///< null for texts
    /// null for texts; a count its member cannot hold (or one that is not finite) wraps or is 0.
    void (*Set)(TRN_RESULTS&, double value);
};

/// Every field of the record in its order, Script and Props included.
const std::vector<RecordField>& RecordFields();
