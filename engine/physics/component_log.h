#pragma once

#include "engine/base/log.h"

#include <string_view>

namespace engine {

class Component;

// "[ClassName] 'ObjectName': text", the line a physics component logs about itself.
void logAbout(LogLevel level, const Component& component, std::string_view text);

}  // namespace engine
