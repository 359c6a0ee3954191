#include "host/RecordFields.h"

#include <type_traits>

namespace {

/// A number field by its member: read as a double, written back in the member's own type.
template <auto Member>
constexpr RecordField kNumber(const char* name, FieldKind kind)
{
    return { name, kind, [](const TRN_RESULTS& r) { return static_cast<double>(r.*Member); },
        [](TRN_RESULTS& r, double value) {
            using Type = std::remove_reference_t<decltype(r.*Member)>;
            r.*Member = static_cast<Type>(value);
        } };
}

} // namespace

const std::vector<RecordField>& RecordFields()
{
    static const std::vector<RecordField> fields = {
        kNumber<&TRN_RESULTS::StartTime>("StartTime", FieldKind::Date),
        kNumber<&TRN_RESULTS::CzasPracy>("CzasPracy", FieldKind::Duration),
        kNumber<&TRN_RESULTS::CzasPrzerw>("CzasPrzerw", FieldKind::Duration),
        kNumber<&TRN_RESULTS::HostParam1>("HostParam1", FieldKind::Integer),
        kNumber<&TRN_RESULTS::HostParam2>("HostParam2", FieldKind::Integer),
        kNumber<&TRN_RESULTS::LevelStart>("LevelStart", FieldKind::Integer),
        kNumber<&TRN_RESULTS::LevelStop>("LevelStop", FieldKind::Integer),
        kNumber<&TRN_RESULTS::Correct>("Correct", FieldKind::Integer),
        kNumber<&TRN_RESULTS::Incorrect>("Incorrect", FieldKind::Integer),
        kNumber<&TRN_RESULTS::Total>("Total", FieldKind::Integer),
        kNumber<&TRN_RESULTS::TimeExp>("TimeExp", FieldKind::Integer),
        kNumber<&TRN_RESULTS::Pauses>("Pauses", FieldKind::Integer),
        kNumber<&TRN_RESULTS::Extra>("Extra", FieldKind::Integer),
        kNumber<&TRN_RESULTS::Corrections>("Corrections", FieldKind::Integer),
        kNumber<&TRN_RESULTS::Score>("Score", FieldKind::Real),
        kNumber<&TRN_RESULTS::MinTime>("MinTime", FieldKind::Real),
        kNumber<&TRN_RESULTS::MaxTime>("MaxTime", FieldKind::Real),
        kNumber<&TRN_RESULTS::AvgTime>("AvgTime", FieldKind::Real),
        { "Script", FieldKind::Text, nullptr, nullptr },
        { "Props", FieldKind::Text, nullptr, nullptr },
        kNumber<&TRN_RESULTS::Percent>("Percent", FieldKind::Real),
        kNumber<&TRN_RESULTS::UsrBreak>("UsrBreak", FieldKind::Integer),
    };
    return fields;
}
