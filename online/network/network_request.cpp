#include "online/network/network_request.h"

#include "core/game_utility_text.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/loop/engine.h"
#include "engine/net/net_module.h"
#include "engine/net/web_requests.h"
#include "engine/sequence/sequence_handle.h"
#include "engine/storage/build_settings.h"
#include "online/network/network_observer.h"

#include <cctype>

namespace tw {
namespace {

NetworkObserver* sObserver = nullptr;

bool isLoopback(std::string_view base) {
    constexpr std::string_view cLoopback = "http://127.0.0.1";
    if (!base.starts_with(cLoopback)) return false;
    base.remove_prefix(cLoopback.size());
    return base.empty() || base.front() == ':' || base.front() == '/';
}

// The status code is the first run of three digits in the status line; 0
// when it has none.
std::int32_t statusCode(std::string_view line) {
    for (std::size_t i = 0; i + 3 <= line.size(); ++i) {
        const auto digit = [&](std::size_t at) { return std::isdigit(static_cast<unsigned char>(line[at])) != 0; };
        if (digit(i) && digit(i + 1) && digit(i + 2)) return GameUtility::parseInt(line.substr(i, 3));
    }
    return NetworkExchange::cNoOutcome;
}

}  // namespace

void NetworkRequest::setObserver(NetworkObserver* observer) { sObserver = observer; }

std::optional<std::string> NetworkRequest::serverBase() {
    std::string base = engine::BuildSettings::current().serverUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (base.starts_with("https://") || isLoopback(base)) return base;
    return std::nullopt;
}

NetworkRequest& NetworkRequest::init(std::string path, bool isArray) {
    mPath = std::move(path);
    mForm = engine::WebForm();
    mIsArray = isArray;
    mLatest = std::make_shared<NetworkExchange>();
    return *this;
}

NetworkRequest& NetworkRequest::addField(std::string name, std::string value) {
    mForm.add(std::move(name), std::move(value));
    return *this;
}

NetworkRequest& NetworkRequest::addInt(std::string name, std::int32_t value) {
    return addField(std::move(name), std::to_string(value));
}

std::shared_ptr<const NetworkExchange> NetworkRequest::execute() {
    // A record already sent keeps its answer; sending again makes a new one.
    auto exchange = std::make_shared<NetworkExchange>();
    mLatest = exchange;
    const engine::SequenceHandle send = startSequence(seq_Send(exchange, mPath, mForm, mIsArray), "seq_Send");
    // An inactive host refuses the sequence; its caller must not wait for ever.
    if (send.isDone() && !exchange->isDone()) exchange->finish(NetworkExchange::cNoAnswer, {}, mIsArray);
    return exchange;
}

engine::Sequence NetworkRequest::seq_Send(std::shared_ptr<NetworkExchange> exchange, std::string path,
                                          engine::WebForm form, bool isArray) {
    engine::WebRequest transfer;  // an empty handle reads as done, unanswered
    if (const std::optional<std::string> base = serverBase()) {
        transfer = module<engine::NetModule>().requests().post(*base + path, form, cLimits);
        if (sObserver) sObserver->requestSent(path);
    } else {
        engine::Log::error("[NetworkRequest] the server address is neither https nor 127.0.0.1; nothing is sent");
    }
    co_await seq_WaitTransfer(exchange, transfer);

    std::int32_t result = exchange->getLastResult();
    if (result == NetworkExchange::cTimedOut) {
        transfer.cancel();
    } else if (const std::optional<std::string> status = transfer.header(engine::ResponseHeaders::cStatus)) {
        result = statusCode(*status);
        // A 200 cut short, over the cap or stalled is no answer at all.
        if (result == NetworkExchange::cSuccess && !transfer.error().empty()) result = NetworkExchange::cNoAnswer;
    } else {
        result = NetworkExchange::cNoAnswer;
    }
    exchange->finish(result, result == NetworkExchange::cSuccess ? transfer.body() : std::string_view(), isArray);
    transfer = engine::WebRequest();
    if (sObserver) sObserver->requestEnded(path, result);
}

engine::Sequence NetworkRequest::seq_WaitTransfer(std::shared_ptr<NetworkExchange> exchange,
                                                  const engine::WebRequest& transfer) {
    const double start = engine::Time::realtimeExact();
    // Completion is tested first, so an answer in the frame the time runs out still counts.
    while (!transfer.isDone()) {
        if (engine::Time::realtimeExact() - start > cTimeout) {
            exchange->timeOut();
            co_return;
        }
        co_await engine::wait::frame();
    }
}

}  // namespace tw
