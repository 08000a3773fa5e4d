#include "platform/broker/Result.h"

#include "platform/broker/Objects.h"

namespace TVQ {

using namespace Objects;
using CmpiCpp::CmpiStatus;

template <class Taker>
Taker& Result::takerOf(const CMPIResult* result, Taker* Result::*member) {
    const auto& self = *static_cast<const Result*>(result->hdl);
    if (self._done) {
        throw CmpiStatus(CMPI_RC_ERR_FAILED, "a result is returned after returnDone");
    }
    if (self.*member == nullptr) {
        throw CmpiStatus(CMPI_RC_ERR_NOT_SUPPORTED, "the request does not ask for this sort of result");
    }
    return *(self.*member);
}

const CMPIResultFT Result::kTable{
    .ftVersion = CMPICurrentVersion,
    .release = [](CMPIResult*) { return CMPIStatus{}; },
    .clone =
        [](const CMPIResult*, CMPIStatus* rc) {
            return answer(rc, []() -> CMPIResult* { throw CmpiStatus(CMPI_RC_ERR_NOT_SUPPORTED); });
        },
    .returnData =
        [](const CMPIResult* result, const CMPIValue* value, CMPIType type) {
            return attempt([&] { takerOf(result, &Result::_returnValue) = accept(value, type); });
        },
    .returnInstance =
        [](const CMPIResult* result, const CMPIInstance* instance) {
            return attempt([&] { takerOf(result, &Result::_instances)(valueOf(instance).value); });
        },
    .returnObjectPath =
        [](const CMPIResult* result, const CMPIObjectPath* path) {
            return attempt([&] { takerOf(result, &Result::_paths)(completePath(valueOf(path))); });
        },
    .returnDone =
        [](const CMPIResult* result) { return attempt([&] { static_cast<Result*>(result->hdl)->_done = true; }); },
};

void Result::requireDone() const {
    if (!_done) {
        throw CmpiStatus(CMPI_RC_ERR_FAILED, "the provider did not end its response with returnDone");
    }
}

}  // namespace TVQ
