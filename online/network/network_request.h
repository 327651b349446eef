#pragma once

#include "online/network/network_exchange.h"

#include "engine/net/request_limits.h"
#include "engine/net/json_reader.h"
#include "engine/net/web_form.h"
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class WebRequest;
}  // namespace engine

namespace tw {

class NetworkObserver;

// The component through which the game talks to its own server: a form
// POST to the build's server address plus a path, given up after cTimeout
// seconds of unscaled time, so a paused game still stops waiting.
//
// Written as init, the fields, then execute. execute hands back the
// exchange's own record, which the caller waits on and reads; the queries
// here describe the latest request, as the polling callers expect.
class NetworkRequest : public engine::Component {
public:
    static constexpr float cTimeout = 15.0f;  // seconds of unscaled time
    // An answer longer than the JSON reader takes could only read as none.
    static constexpr engine::RequestLimits cLimits{.maxBodyBytes = engine::JsonReader::cMaxBytes};

    static void setObserver(NetworkObserver* observer);

    // The build's server address with its trailing slashes trimmed, when
    // it is https or http to 127.0.0.1; none for anything else.
    static std::optional<std::string> serverBase();

    NetworkRequest& init(std::string path, bool isArray);
    NetworkRequest& addField(std::string name, std::string value);
    NetworkRequest& addInt(std::string name, std::int32_t value);
    // The POST goes out within the call.
    std::shared_ptr<const NetworkExchange> execute();

    bool isDone() const { return mLatest->isDone(); }
    bool isSucceed() const { return mLatest->isSucceed(); }
    std::int32_t getLastResult() const { return mLatest->getLastResult(); }
    bool isExist(std::string_view key) const { return mLatest->isExist(key); }
    std::string getBody(std::string_view key) const { return mLatest->getBody(key); }
    std::int32_t parseBody(std::string_view key) const { return mLatest->parseBody(key); }
    std::optional<std::int32_t> getBodyAsInt(std::string_view key) const { return mLatest->getBodyAsInt(key); }
    const std::optional<engine::JsonValue::List>& getBodyArray() const { return mLatest->getBodyArray(); }

private:
    engine::Sequence seq_Send(std::shared_ptr<NetworkExchange> exchange, std::string path, engine::WebForm form,
                              bool isArray);
    engine::Sequence seq_WaitTransfer(std::shared_ptr<NetworkExchange> exchange, const engine::WebRequest& transfer);

    std::string mPath;
    engine::WebForm mForm;
    bool mIsArray = false;
    std::shared_ptr<NetworkExchange> mLatest = std::make_shared<NetworkExchange>();
};

}  // namespace tw
