/*
 * Forwards the queries of a move-only handle to the load it shares with the module, and answers
 * for an empty handle as finished, at progress 1, with the error "no request".
 */
#include "engine/bundles/bundle_request.h"

#include "engine/bundles/detail/bundle_load.h"

namespace engine {
namespace {

const std::string cNoRequest = "no request";
const std::string cNoUrl;

}  // namespace

BundleRequest::BundleRequest(std::shared_ptr<detail::BundleLoad> load) : mLoad(std::move(load)) {}

BundleRequest::~BundleRequest() { release(); }

BundleRequest& BundleRequest::operator=(BundleRequest&& other) noexcept {
    if (this != &other) {
        // The load held so far is released first, so a download this handle was waiting for is
        // cancelled instead of running on in the module's list.
        release();
        mLoad = std::move(other.mLoad);
    }
    return *this;
}

bool BundleRequest::isDone() const { return !mLoad || mLoad->isDone(); }
float BundleRequest::progress() const { return mLoad ? mLoad->progress() : 1.0f; }
const std::string& BundleRequest::error() const { return mLoad ? mLoad->error() : cNoRequest; }
const std::string& BundleRequest::url() const { return mLoad ? mLoad->url() : cNoUrl; }
std::shared_ptr<Bundle> BundleRequest::bundle() const { return mLoad ? mLoad->bundle() : nullptr; }

void BundleRequest::release() {
    if (mLoad) mLoad->release();
    mLoad.reset();
}

}  // namespace engine
