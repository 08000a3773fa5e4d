/*
 * Keys an association by the paths of its ends and supplies the default for associations without
 * further properties.
 */
#include "providers/common/Association.h"

namespace TVQ {

CmpiObjectPath CimAssociation::getPath() const {
    CmpiCpp::NamedValues keys;
    keys.reserve(getEnds().size());
    for (const auto& end : getEnds()) {
        // The keys are set in getEnds order, so KeyOrder::SecondEndFirst puts the second end's
        // reference first.
        keys.set(end.role, end.getPath());
    }
    return makePath(std::move(keys));
}

void addNoProperties(CmpiInstance& /*instance*/) {}

}  // namespace TVQ
