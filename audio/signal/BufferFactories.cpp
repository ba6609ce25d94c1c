#include "audio/signal/BufferFactories.h"

#include <algorithm>
#include <mutex>

namespace audio {
namespace {

struct FactoryTable {
    std::mutex section;
    std::vector<TSLOWStreamTypeEntry> rows;
};

FactoryTable &Table() {
    static FactoryTable table;
    return table;
}

} // namespace

void RegisterStreamTypeEntry(const platform::TGUID &ID, std::int32_t SampleSize,
                             TSLOWCreateBufferFunction CreateFunction,
                             TSLOWUpdateBufferFunction UpdateFunction) {
    FactoryTable &table = Table();
    std::lock_guard guard(table.section);
    auto row = std::find_if(table.rows.begin(), table.rows.end(),
                            [&ID](const TSLOWStreamTypeEntry &e) { return e.ID == ID; });
    if (row == table.rows.end())
        row = table.rows.insert(table.rows.end(), TSLOWStreamTypeEntry{ID, SampleSize});
    row->CreateFunction = CreateFunction;
    row->UpdateFunction = UpdateFunction;
}

std::vector<TSLOWStreamTypeEntry> StreamTypeEntries() {
    FactoryTable &table = Table();
    std::lock_guard guard(table.section);
    return table.rows;
}

void ClearStreamTypeEntries() {
    FactoryTable &table = Table();
    std::lock_guard guard(table.section);
    table.rows.clear();
}

} // namespace audio
