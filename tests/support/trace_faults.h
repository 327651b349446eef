#pragma once

#include <sstream>
#include <string>

namespace tw::testing {

// The trace's warning and error lines, but for those of the characters'
// bundles, which a run has no content to fetch: each character then comes
// out with Pip's model.
inline std::string faultsBesideBundles(const std::string& trace) {
    std::istringstream lines(trace);
    std::string faults;
    for (std::string line; std::getline(lines, line);) {
        const bool fault = line.find("warning:") != std::string::npos || line.find("error:") != std::string::npos;
        const bool bundle = line.find("[BundleManager] header error") != std::string::npos ||
                            line.find("did not load; using Pip's template") != std::string::npos;
        if (fault && !bundle) faults += line + "\n";
    }
    return faults;
}

}  // namespace tw::testing
