// Feeds arbitrary bytes to the bundle reader, as they are and with the
// header's checksum made to agree (so entries are reached), and builds what
// unpacks against the engine's own component types and the demo props.
#include "engine/bundles/bundle.h"
#include "engine/bundles/bundle_format.h"
#include "engine/bundles/bundle_reader.h"
#include "engine/bundles/detail/bytes.h"
#include "engine/scene/asset_resolvers.h"
#include "fuzz/fuzz_components.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace {

struct Setup {
    engine::ComponentRegistry registry;
    engine::AssetResolvers assets;
    Setup() { registerFuzzedComponents(registry); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setup setup;
    const engine::SceneFile::Sources sources{
        setup.registry, setup.assets, [](std::string_view, std::string& error) -> const engine::Template* {
            error = "no template";
            return nullptr;
        }};
    (void)engine::BundleReader::read(std::span(data, size));

    std::vector<std::uint8_t> fixed(data, data + size);
    constexpr std::size_t header = engine::BundleFormat::cHeaderBytes;
    if (fixed.size() < header) return 0;
    const std::uint32_t crc = engine::detail::crc32(std::span(fixed).subspan(header));
    for (int i = 0; i < 4; ++i) fixed[header - 4 + std::size_t(i)] = std::uint8_t(crc >> (8 * i));
    engine::Result<engine::BundleContents> contents = engine::BundleReader::read(fixed);
    if (!contents) return 0;
    auto bundle = engine::Bundle::build("fuzz", contents.value(), sources);
    if (bundle) bundle.value()->unload(false);
    return 0;
}
