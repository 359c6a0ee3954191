/*
 * Gives the results record a table of its fields, so that code can walk the record in a loop
 * instead of naming its members one by one. Number turns a pointer to a member into a row with two
 * functions, and RecordFields hands out the finished table by reference. The two text rows carry
 * null functions, so a loop has to look at the kind or the pointer before it calls one.
 */
#include "host/RecordFields.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace {

/// A number field by its member: read as a double, written back in the member's own type.
template <auto Member>
constexpr RecordField Number(const char* name, FieldKind kind)
{
    // The member is a template argument, so the lambdas capture nothing and convert to the plain
    // function pointers of RecordField. In an integer member a fraction is cut off towards zero,
    // 2.9 to 2; NaN, infinity and sizes from 9.2e18 up become 0, whereas a floating member takes
    // NaN as it is.
    return { name, kind, [](const TRN_RESULTS& r) { return static_cast<double>(r.*Member); },
        [](TRN_RESULTS& r, double value) {
            using Type = std::remove_reference_t<decltype(r.*Member)>;
            // A count goes through 64 bits, so one its member cannot hold wraps (a reader
            // that checks sees it) instead of being undefined.
            if constexpr (std::is_integral_v<Type>)
                r.*Member = static_cast<Type>(std::isfinite(value) && std::fabs(value) < 9.2e18
                        ? static_cast<std::int64_t>(value)
                        : 0);
            else
                r.*Member = static_cast<Type>(value);
        } };
}

} // namespace

const std::vector<RecordField>& RecordFields()
{
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<RecordField> fields = {
        Number<&TRN_RESULTS::StartTime>("StartTime", FieldKind::Date),
        Number<&TRN_RESULTS::CzasPracy>("CzasPracy", FieldKind::Duration),
        Number<&TRN_RESULTS::CzasPrzerw>("CzasPrzerw", FieldKind::Duration),
        Number<&TRN_RESULTS::HostParam1>("HostParam1", FieldKind::Integer),
        Number<&TRN_RESULTS::HostParam2>("HostParam2", FieldKind::Integer),
        Number<&TRN_RESULTS::LevelStart>("LevelStart", FieldKind::Integer),
        Number<&TRN_RESULTS::LevelStop>("LevelStop", FieldKind::Integer),
        Number<&TRN_RESULTS::Correct>("Correct", FieldKind::Integer),
        Number<&TRN_RESULTS::Incorrect>("Incorrect", FieldKind::Integer),
        Number<&TRN_RESULTS::Total>("Total", FieldKind::Integer),
        Number<&TRN_RESULTS::TimeExp>("TimeExp", FieldKind::Integer),
        Number<&TRN_RESULTS::Pauses>("Pauses", FieldKind::Integer),
        Number<&TRN_RESULTS::Extra>("Extra", FieldKind::Integer),
        Number<&TRN_RESULTS::Corrections>("Corrections", FieldKind::Integer),
        Number<&TRN_RESULTS::Score>("Score", FieldKind::Real),
        Number<&TRN_RESULTS::MinTime>("MinTime", FieldKind::Real),
        Number<&TRN_RESULTS::MaxTime>("MaxTime", FieldKind::Real),
        Number<&TRN_RESULTS::AvgTime>("AvgTime", FieldKind::Real),
        { "Script", FieldKind::Text, nullptr, nullptr },
        { "Props", FieldKind::Text, nullptr, nullptr },
        Number<&TRN_RESULTS::Percent>("Percent", FieldKind::Real),
        Number<&TRN_RESULTS::UsrBreak>("UsrBreak", FieldKind::Integer),
    };
    return fields;
}
