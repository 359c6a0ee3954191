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
    void (*Set)(TRN_RESULTS&, double value); ///< null for texts
};

/// Every field of the record in its order, Script and Props included.
const std::vector<RecordField>& RecordFields();
