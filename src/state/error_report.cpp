/*
 * Sends an error code to analytics as decimal text, so that `ErrorCode::SaveFailed` goes out as
 * `101`.
 */
#include "state/error_report.h"

#include <string>

#include "platform/analytics/firebase_helper.h"

namespace cw {

void ReportError(ErrorCode code) {
  const FirebaseHelper::Parameter parameter("code", std::to_string(static_cast<int>(code)));
  FirebaseHelper::LogEventWithParameter(FirebaseHelper::LogType::ERRORCODE, "code", parameter);
}

}  // namespace cw
