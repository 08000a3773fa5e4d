#pragma once

#include "platform/broker/Broker.h"

namespace TVQ {

/// Where a provider returns the results of one request. It refuses those of another sort than was asked for.
class Result {
public:
    explicit Result(const Broker::PathSink& paths) : _paths(&paths) {}
    explicit Result(const Broker::InstanceSink& instances) : _instances(&instances) {}
    explicit Result(CmpiCpp::CmpiData& returnValue) : _returnValue(&returnValue) {}
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;

    const CMPIResult* cmpi() const { return &_cmpi; }

    /// Throws unless the provider has called `returnDone`.
    void requireDone() const;

private:
    /// The member that takes a result, provided there is one and the response is still open.
    template <class Taker>
    static Taker& takerOf(const CMPIResult* result, Taker* Result::*member);

    static const CMPIResultFT kTable;

    const Broker::PathSink* _paths = nullptr;
    const Broker::InstanceSink* _instances = nullptr;
    CmpiCpp::CmpiData* _returnValue = nullptr;
    bool _done = false;
    CMPIResult _cmpi{this, &kTable};
};

}  // namespace TVQ
