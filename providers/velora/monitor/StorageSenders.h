// What the storage senders share. Their bindings are named as clients know them, however uneven the spelling.
#pragma once

#include "providers/common/AlertSender.h"

namespace TVQ {

/// A trap that opens with its flags and the host name.
inline Trap makeStorageTrap(int number, TrapFlags flags, std::initializer_list<Binding> further) {
    Trap trap{number, {trapFlagsBinding(flags), sysNameBinding()}};
    trap.bindings.insert(trap.bindings.end(), further);
    return trap;
}

/// A cell of the MIB's controller table.
inline Oid controllerOid(int column, int controllerIndex) {
    return enterpriseOid({3, 2, 2, 1, 1, column, controllerIndex});
}

/// The MIB counts volumes and boxes from 1, the controller from 0.
constexpr int countedFromOne(int number) {
    return static_cast<int>(static_cast<unsigned>(number) + 1);
}

/// A row of a sender's trap table: the trap's flags and the status value that it carries.
struct StatusTrap {
    TrapFlags flags;
    int status;
};

/// A storage alert without a path names no element at all.
inline void setAlertingElementUnlessEmpty(QXAlertIndication& alert, const std::string& path) {
    if (!path.empty()) {
        setAlertingElement(alert, path);
    }
}

/// Sets a hardware value unless its text is empty.
inline void setUnlessEmpty(QXAlertIndication& alert, void (QXAlertIndication::*setter)(const std::string&),
                           const std::string& text, const char* prefix = "") {
    if (!text.empty()) {
        (alert.*setter)(prefix + text);
    }
}

}  // namespace TVQ
