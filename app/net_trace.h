#pragma once

#include "app/run_trace.h"
#include "online/network/network_observer.h"

namespace app {

// Game-server exchanges as "net: POST /pipw/version/last 200"; never the
// host, the port or the fields.
class NetTrace : public tw::NetworkObserver {
public:
    explicit NetTrace(RunTrace& trace) : mTrace(trace) {}
    void requestSent(std::string_view path) override;
    void requestEnded(std::string_view path, std::int32_t result) override;

private:
    RunTrace& mTrace;
};

}  // namespace app
