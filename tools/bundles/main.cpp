// tw_bundles OUT ROOT...: packs every bundle folder under the ROOTs into
// OUT/<folder name>, the file the content server hands out.
#include "tools/bundles/bundle_packer.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: tw_bundles OUT_FOLDER SOURCE_ROOT...\n";
        return 1;
    }
    const std::vector<std::filesystem::path> roots(argv + 2, argv + argc);
    const engine::Result<std::vector<std::string>> packed = bundles::BundlePacker(argv[1]).pack(roots);
    if (!packed) {
        std::cerr << "tw_bundles: " << packed.error() << '\n';
        return 1;
    }
    return 0;
}
