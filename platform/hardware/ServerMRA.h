// The sources of the server's data. Each factory gives null when its source cannot be opened.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/hardware/ServerData.h"

namespace TVQ {

/// Walks a list of records as it was when the reader was made.
template <class Record>
class RecordReader {
public:
    explicit RecordReader(std::vector<Record> records = {}) : _records(std::move(records)) {}

    // Null after the last.
    const Record* getFirstData() {
        _next = 0;
        return getNextData();
    }
    const Record* getNextData() { return _next < _records.size() ? &_records[_next++] : nullptr; }

private:
    std::vector<Record> _records;
    std::size_t _next = 0;
};

class ComputerSystemMRA {
public:
    /// Nothing when the record cannot be read.
    std::optional<ComputerSystemMRADataObject> getFirstData() const;
    /// Keeps what was stored in the record, and all of it when it cannot be read.
    void refreshData(ComputerSystemMRADataObject& record) const;

    // Null after the last.
    const ComputerSystemChassisMRADataObject* getFirstBladeData();
    const ComputerSystemChassisMRADataObject* getNextBladeData() { return _blades.getNextData(); }

private:
    RecordReader<ComputerSystemChassisMRADataObject> _blades;
};

using ComputerSystemLedMRA = RecordReader<ComputerSystemMRALedDataObject>;
using SFWMRA = RecordReader<SFWMRADataObject>;

/// The management processor.
class MPMRA {
public:
    [[nodiscard]] bool setHostName(const std::string& hostName) const;
};

std::unique_ptr<ComputerSystemMRA> computerSystemMRAFactory();
std::unique_ptr<ComputerSystemLedMRA> computerSystemLedMRAFactory();
std::unique_ptr<SFWMRA> sfwMRAFactory();
std::unique_ptr<MPMRA> mpMRAFactory();

namespace ComputerSystemMRAx86 {

/// Tells the management processor that the operating system is up. False when it could not be told.
bool _update_os_status();

}  // namespace ComputerSystemMRAx86
}  // namespace TVQ
