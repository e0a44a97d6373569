#pragma once

#include <algorithm>
#include <vector>

namespace screens {

/// Records with the ids 1 to `count`, and defaults for the rest.
template <class Record>
std::vector<Record> numberedRecords(int count) {
    std::vector<Record> records;
    for (int id = 1; id <= count; ++id) records.push_back({.id = id});
    return records;
}

/// Null for an unknown id.
template <class Record>
Record* findRecord(std::vector<Record>& records, int id) {
    const auto record = std::ranges::find(records, id, &Record::id);
    return record == records.end() ? nullptr : &*record;
}

/// A closed record for an unknown id.
template <class Record>
Record copyOfRecord(const std::vector<Record>& records, int id) {
    const auto record = std::ranges::find(records, id, &Record::id);
    return record == records.end() ? Record{.id = id} : *record;
}

/// False when there is no such record, or it was open already.
template <class Record>
bool openRecord(std::vector<Record>& records, int id) {
    Record* record = findRecord(records, id);
    if (!record || record->open) return false;
    record->open = true;
    return true;
}

}  // namespace screens
