// The stand-in's content server half: the packed bundles under "/bundles/".
#include "app/game_server_stand_in.h"

#include "engine/bundles/bundles_module.h"

#include <httplib.h>

#include <fstream>
#include <iterator>

namespace app {
namespace {

using namespace std::chrono_literals;

constexpr const char* cBundleType = "application/octet-stream";

// A broken content server's answers in turn: a page that is no bundle, the
// bundle with one byte of its payload changed (its checksum no longer
// holds), the bundle's header alone.
std::string garbageBundle(const std::string& bundle, int served) {
    constexpr std::size_t cHeaderBytes = 16;
    switch (served % 3) {
    case 0: return "<html><body>Service Unavailable</body></html>";
    case 1: {
        std::string changed = bundle;
        if (!changed.empty()) changed.back() = static_cast<char>(changed.back() ^ 0x5A);
        return changed;
    }
    default: return bundle.substr(0, cHeaderBytes);
    }
}

}  // namespace

std::filesystem::path GameServerStandIn::packedBundleFolder() { return engine::BundlesModule::packedFolder(); }

std::vector<std::string> GameServerStandIn::takeBundleExchanges() {
    std::lock_guard lock(mMutex);
    return std::exchange(mBundleExchanges, {});
}

void GameServerStandIn::respondBundle(const httplib::Request& request, httplib::Response& response) {
    GameServerFault fault;
    {
        std::lock_guard lock(mMutex);
        fault = scriptedFault(request.path);
    }
    const std::string exchange = request.method + " " + request.path + " ";
    if (fault == GameServerFault::Silent) {
        {
            std::lock_guard lock(mMutex);
            mBundleExchanges.push_back(exchange + "held, never answered");
        }
        pause(24h);
        response.status = 503;
        return;
    }
    const bool head = request.method == "HEAD";
    const std::string outcome = answerBundle(fault, request.path.substr(cBundlePath.size()), head, response);
    std::lock_guard lock(mMutex);
    mBundleExchanges.push_back(exchange + outcome);
}

std::string GameServerStandIn::answerBundle(GameServerFault fault, const std::string& name, bool head,
                                            httplib::Response& response) {
    switch (fault) {
    case GameServerFault::ErrorStatus:
        response.status = 500;
        response.set_content("internal error", "text/plain");
        return "500";
    case GameServerFault::Redirect: response.set_redirect("/moved" + std::string(cBundlePath) + name, 302); return "302";
    default: break;
    }
    // Only plain names: "/bundles/../x" names no bundle.
    std::ifstream in;
    if (name.find_first_of("/\\") == std::string::npos && name != "." && name != "..") {
        in.open(mBundleFolder / name, std::ios::binary);
    }
    if (!in) {
        response.status = 404;
        response.set_content("no such bundle", "text/plain");
        return "404";
    }
    std::string bundle{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A size question gets its answer whole; the faults are in the bodies.
    switch (fault) {
    case GameServerFault::Trickled: trickle(response, std::move(bundle), cBundleType); return head ? "200" : "200 (trickled)";
    case GameServerFault::Cut:
        response.set_content_provider(bundle.size(), cBundleType,
                                      [bundle](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          if (offset > 0) return false;  // drops the connection
                                          sink.write(bundle.data(), bundle.size() / 2);
                                          return true;
                                      });
        return head ? "200" : "200 (cut half way)";
    case GameServerFault::Garbage:
    case GameServerFault::NotJson:
    case GameServerFault::Array:
    case GameServerFault::NumbersForTexts:
    case GameServerFault::Oversized:
    case GameServerFault::Nested: {
        int served;
        {
            // The size asked for first is the size of the download that follows.
            std::lock_guard lock(mMutex);
            served = head ? mGarbageBundlesServed : mGarbageBundlesServed++;
        }
        response.set_content(garbageBundle(bundle, served), cBundleType);
        return head ? "200" : "200 (not the bundle)";
    }
    default: response.set_content(std::move(bundle), cBundleType); return "200";
    }
}

}  // namespace app
