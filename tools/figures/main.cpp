// tw_figures BUNDLES PICTURES: every character's and decoration's model as
// bundle folders under BUNDLES, and their icons and large pictures, drawn
// from those models, as PNG files in PICTURES.
#include "tools/figures/figure_files.h"

#include "engine/base/log.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tw_figures BUNDLE_FOLDER PICTURE_FOLDER\n";
        return 1;
    }
    const figures::FigureFiles files(argv[1], argv[2]);
    std::string error;
    if (!files.writeModels(error) || !files.drawPictures(error)) {
        std::cerr << "tw_figures: " << error << '\n';
        return 1;
    }
    return 0;
}
