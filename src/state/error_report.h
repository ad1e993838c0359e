#pragma once

namespace cw {

enum class ErrorCode { SaveFailed = 101, Overspent = 311 };

/// Tells analytics of a fault that should never happen in play.
void ReportError(ErrorCode code);

}  // namespace cw
