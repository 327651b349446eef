#pragma once

namespace engine {

// Whether a query reports trigger colliders. Queries hit them unless asked not to.
enum class QueryTriggers { Hit, Ignore };

}  // namespace engine
