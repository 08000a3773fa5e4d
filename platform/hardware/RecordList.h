#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/util/Text.h"

namespace TVQ {

/// An immutable list of device records: copying it shares them, and finding one walks nothing. A pointer to a record
/// holds for as long as any copy of the list does.
template <class Record>
class RecordList {
public:
    RecordList() : RecordList(std::vector<Record>()) {}

    /// Gives each record its `identity`. Twins, which a controller should never report, are told apart by their order.
    explicit RecordList(std::vector<Record> records) {
        auto content = std::make_shared<Content>();
        content->records = std::move(records);
        std::unordered_map<std::string, int> twins;
        for (auto& record : content->records) {
            const auto identity = identityOf(record);
            record.identity = concat(twins[identity]++, '#', identity);
            content->byIdentity.emplace(record.identity, &record);
            if constexpr (requires { record.getId(); }) {
                content->byId.emplace(record.getId(), &record);
            }
        }
        _content = std::move(content);
    }

    // No moves: a list is never without its content.
    RecordList(const RecordList&) = default;
    RecordList& operator=(const RecordList&) = default;

    auto begin() const { return _content->records.begin(); }
    auto end() const { return _content->records.end(); }
    std::size_t size() const { return _content->records.size(); }
    const Record& operator[](std::size_t position) const { return _content->records[position]; }
    std::size_t positionOf(const Record& record) const {
        return static_cast<std::size_t>(&record - _content->records.data());
    }

    // Null when there is no such record.
    const Record* find(std::string_view identity) const { return findIn(_content->byIdentity, identity); }
    const Record* findById(int id) const { return findIn(_content->byId, id); }

    bool operator==(const RecordList& other) const { return _content->records == other._content->records; }

private:
    struct Content {
        std::vector<Record> records;
        std::unordered_map<std::string_view, const Record*> byIdentity;
        std::unordered_map<int, const Record*> byId;
    };

    template <class Index, class Key>
    static const Record* findIn(const Index& index, const Key& key) {
        const auto found = index.find(key);
        return found != index.end() ? found->second : nullptr;
    }

    std::shared_ptr<const Content> _content;
};

}  // namespace TVQ
