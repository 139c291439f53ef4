// The three reference-database readers on the same bytes. There is no writer to
// round-trip through, so the harness holds each reading to its promises: all
// records or none, a line for a failure, and no more points kept than a table holds.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/reference_databases.h"

namespace {

template <class Record>
void expectWholeOrNothing(const korvast::DatabaseReading<Record>& reading, std::size_t size) {
    const bool consistent = reading.ok() ? reading.failedLine == 0
                                         : reading.records.empty() && reading.failedLine >= 1 &&
                                               static_cast<std::size_t>(reading.failedLine) <= size + 1;
    if (!consistent || reading.records.size() > static_cast<std::size_t>(korvast::maxDatabaseRecords))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);

    const auto materials = korvast::readMaterialDatabase(input);
    expectWholeOrNothing(materials, size);
    for (const korvast::MaterialRecord& record : materials.records) {
        const std::size_t kept = static_cast<std::size_t>(record.pointCount);
        if (record.pointCount < 0 || record.pointCount > korvast::maxRecordPoints ||
            record.points.size() > static_cast<std::size_t>(korvast::maxTableRows) ||
            record.points.size() != std::min(kept, static_cast<std::size_t>(korvast::maxTableRows)))
            std::abort();
    }
    expectWholeOrNothing(korvast::readClimateDatabase(input), size);
    expectWholeOrNothing(korvast::readDesiccationDatabase(input), size);
    return 0;
}
