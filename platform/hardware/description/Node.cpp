#include "platform/hardware/description/Node.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/util/Table.h"
#include "platform/util/Text.h"

namespace TVQ::description {

std::string Node::place() const {
    if (_parent == nullptr) {
        return std::string(_name);
    }
    if (_position) {
        return concat(_parent->place(), '[', *_position, ']');
    }
    return concat(_parent->place(), _parent->_parent == nullptr ? ": " : ".", _name);
}

void Node::fail(const std::string& problem) const {
    throw DescriptionError(place() + ": " + problem);
}

bool Node::boolean() const {
    if (!_value->is_boolean()) {
        fail("expected true or false");
    }
    return _value->get<bool>();
}

const std::string& Node::text() const {
    if (!_value->is_string()) {
        fail("expected a text");
    }
    return _value->get_ref<const std::string&>();
}

double Node::real(double limit) const {
    if (!_value->is_number() || std::abs(_value->get<double>()) > limit) {
        fail("expected a number in range");
    }
    return _value->get<double>();
}

std::int64_t Node::signedNumber(std::int64_t lowest, std::int64_t highest) const {
    const bool fits = _value->is_number_unsigned()
                          ? std::cmp_less_equal(_value->get<std::uint64_t>(), highest)
                          : _value->is_number_integer() && _value->get<std::int64_t>() >= lowest;
    if (!fits) {
        fail(concat("expected a whole number from ", lowest, " to ", highest));
    }
    return _value->get<std::int64_t>();
}

std::uint64_t Node::unsignedNumber(std::uint64_t highest) const {
    if (!_value->is_number_unsigned() || _value->get<std::uint64_t>() > highest) {
        fail(concat("expected a whole number from 0 to ", highest));
    }
    return _value->get<std::uint64_t>();
}

std::vector<Node> Node::elements() const {
    if (!_value->is_array()) {
        fail("expected a list");
    }
    std::vector<Node> nodes;
    nodes.reserve(_value->size());
    for (const auto& element : *_value) {
        nodes.push_back({element, *this, {}, nodes.size()});
    }
    return nodes;
}

std::vector<Node> Node::members() const {
    if (!_value->is_object()) {
        fail("expected an object");
    }
    std::vector<Node> nodes;
    nodes.reserve(_value->size());
    for (const auto& [key, member] : _value->get_ref<const nlohmann::json::object_t&>()) {
        nodes.push_back({member, *this, key, std::nullopt});
    }
    return nodes;
}

void readFields(const Node& node, std::initializer_list<Field> fields) {
    for (const auto& member : node.members()) {
        const auto* field = std::ranges::find(fields, member.name(), &Field::_key);
        if (field == fields.end()) {
            member.fail("unknown key");
        }
        field->_read(member, field->_target);
    }
}

void read(const Node& node, FaultsOf& target) {
    static constexpr Row<std::string_view, Faults::Kind> kWays[] = {
        {"fail", Faults::Kind::Fail},
        {"throw", Faults::Kind::Throw},
        {"throw-unknown", Faults::Kind::ThrowUnknown},
    };
    for (const auto& member : node.members()) {
        const auto call = std::ranges::find(target.calls, member.name(), &FaultyCall::name);
        if (call == target.calls.end()) {
            member.fail("unknown call");
        }
        const auto way = lookUp(kWays, member.text());
        if (!call->canThrow && way != Faults::Kind::Fail) {
            member.fail(R"(expected "fail")");
        }
        if (!way || (way == Faults::Kind::Fail && !call->canFail)) {
            member.fail(call->canFail ? R"(expected "fail", "throw" or "throw-unknown")"
                                      : R"(expected "throw" or "throw-unknown")");
        }
        target.faults.calls.emplace(member.name(), *way);
    }
}

void read(const Node& node, bool& target) {
    target = node.boolean();
}

void read(const Node& node, float& target) {
    target = static_cast<float>(node.real(std::numeric_limits<float>::max()));
}

void read(const Node& node, std::string& target) {
    target = node.text();
}

void read(const Node& node, physloc_t& target) {
    if (node.elements().size() != target.bytes.size()) {
        node.fail("expected 8 bytes");
    }
    read(node, target.bytes);
}

}  // namespace TVQ::description
