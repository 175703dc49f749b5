#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// Replaces the file at an absolute path, whole or not at all, even if the process dies or the power fails meanwhile.
std::error_code writeAtomically(const std::string& path, std::string_view bytes);

} // namespace engine
