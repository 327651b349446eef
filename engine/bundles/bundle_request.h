#pragma once

#include "engine/bundles/bundle.h"

#include <memory>
#include <string>

namespace engine {

namespace detail {
class BundleLoad;
}

// A bundle asked for through BundlesModule::request, polled by its owner.
// It advances only in the engine's background phase: a refused address is
// done at once, anything else from a later frame. progress() climbs from 0
// and reads 1 exactly when the request is done, whether or not it
// succeeded; error() is empty exactly when bundle() delivered one.
// Releasing (or dropping the handle) cancels a download in flight. An empty
// handle reads as done, with an error.
class BundleRequest {
public:
    BundleRequest() = default;
    explicit BundleRequest(std::shared_ptr<detail::BundleLoad> load);
    ~BundleRequest();
    BundleRequest(BundleRequest&& other) noexcept = default;
    BundleRequest& operator=(BundleRequest&& other) noexcept;
    BundleRequest(const BundleRequest&) = delete;
    BundleRequest& operator=(const BundleRequest&) = delete;

    bool isDone() const;
    float progress() const;
    const std::string& error() const;
    const std::string& url() const;
    // Null until done, and after a failure or a release.
    std::shared_ptr<Bundle> bundle() const;

    void release();

private:
    std::shared_ptr<detail::BundleLoad> mLoad;
};

}  // namespace engine
