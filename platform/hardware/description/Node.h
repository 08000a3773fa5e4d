// Reading the host description. Each record has one overload of `read` that names its keys; everything else here
// turns what does not fit into an error that names its place.
#pragma once

#include <concepts>
#include <initializer_list>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/hardware/Getter.h"
#include "platform/hardware/HostDescription.h"

namespace TVQ::description {

/// A value and its place. It must not outlive the node that it came from.
class Node {
public:
    Node(const nlohmann::json& root, const std::string& path) : _value(&root), _name(path) {}

    [[noreturn]] void fail(const std::string& problem) const;

    bool boolean() const;
    const std::string& text() const;
    double real(double limit) const;
    std::int64_t signedNumber(std::int64_t lowest, std::int64_t highest) const;
    std::uint64_t unsignedNumber(std::uint64_t highest) const;
    std::vector<Node> elements() const;
    std::vector<Node> members() const;

    /// The key of a member.
    std::string_view name() const { return _name; }

private:
    Node(const nlohmann::json& value, const Node& parent, std::string_view name, std::optional<std::size_t> position)
        : _value(&value), _parent(&parent), _name(name), _position(position) {}

    std::string place() const;

    const nlohmann::json* _value;
    const Node* _parent = nullptr;
    std::string_view _name;
    std::optional<std::size_t> _position;  // of an element
};

/// One key that a record may have, and where its value goes.
class Field {
public:
    template <class T>
    Field(std::string_view key, T& target)
        : _key(key),
          _target(&target),
          _read([](const Node& node, void* into) { read(node, *static_cast<T*>(into)); }) {}

    friend void readFields(const Node& node, std::initializer_list<Field> fields);

private:
    std::string_view _key;
    void* _target;
    void (*_read)(const Node&, void*);
};

/// An absent key leaves its target as it is; a key that is none of the fields is an error.
void readFields(const Node& node, std::initializer_list<Field> fields);

/// A call that the description may make fail or throw, as far as the call has a way to.
struct FaultyCall {
    std::string_view name;
    bool canFail = true;
    bool canThrow = true;
};

/// The target of a "Faults" key.
struct FaultsOf {
    Faults& faults;
    std::vector<FaultyCall> calls;
};

void read(const Node& node, FaultsOf& target);
void read(const Node& node, bool& target);
void read(const Node& node, float& target);
void read(const Node& node, std::string& target);
void read(const Node& node, physloc_t& target);

template <std::integral T>
void read(const Node& node, T& target) {
    if constexpr (std::is_signed_v<T>) {
        target = static_cast<T>(node.signedNumber(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else {
        target = static_cast<T>(node.unsignedNumber(std::numeric_limits<T>::max()));
    }
}

template <class Code>
requires std::is_enum_v<Code>
void read(const Node& node, Code& target) {
    std::underlying_type_t<Code> number{};
    read(node, number);
    target = static_cast<Code>(number);
}

template <class T>
void read(const Node& node, Getter<T>& target) {
    read(node, target.value);
}

template <class T>
void read(const Node& node, std::optional<T>& target) {
    read(node, target.emplace());
}

template <class T>
void read(const Node& node, std::vector<T>& target) {
    for (const auto& element : node.elements()) {
        read(element, target.emplace_back());
    }
}

/// A shorter list leaves the rest as it is.
template <class T, std::size_t Size>
void read(const Node& node, std::array<T, Size>& target) {
    const auto elements = node.elements();
    if (elements.size() > Size) {
        node.fail("expected at most " + std::to_string(Size) + " elements");
    }
    for (std::size_t position = 0; position < elements.size(); ++position) {
        read(elements[position], target[position]);
    }
}

// The sections, each in a unit of its own.
void read(const Node& node, std::shared_ptr<const ControllerDescription>& target);
void read(const Node& node, NicDescription& nic);
void read(const Node& node, PCIDeviceDescription& described);
void read(const Node& node, HbaDescription& hba);
void read(const Node& node, ComputerSystemMRADataObject& system);
void read(const Node& node, ComputerSystemChassisMRADataObject& blade);
void read(const Node& node, ComputerSystemMRALedDataObject& led);
void read(const Node& node, SFWMRADataObject& firmware);

}  // namespace TVQ::description
