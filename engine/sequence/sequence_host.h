#pragma once

#include <string>

namespace engine {

// What a sequence runs on behalf of; its name tags the sequence's log lines.
class SequenceHost {
public:
    virtual std::string sequenceHostName() const = 0;

protected:
    ~SequenceHost() = default;
};

}  // namespace engine
