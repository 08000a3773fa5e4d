/*
 * Works out the paths of objects and association ends, and starts instances from them.
 */
#include "platform/framework/CmpiManagedInstance.h"

#include "platform/framework/TVQUtil.h"

namespace TVQ {

CmpiObjectPath AssociationEnd::getPath() const {
    // An end without an object must have `path` set, because it is dereferenced here.
    return object != nullptr ? object->getPath() : *path;
}

CmpiObjectPath CmpiManagedInstance::makePath(CmpiCpp::NamedValues keys) const {
    return TVQUtil::makeHostPath(_nameSpace, _className, std::move(keys));
}

CmpiInstance CmpiManagedInstance::instanceWithKeys() const {
    CmpiInstance instance(getPath());
    instance.addKeyProperties();
    return instance;
}

}  // namespace TVQ
