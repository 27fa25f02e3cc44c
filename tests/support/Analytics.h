#pragma once
// Play reports in tests: the desktop build has no analytics client, so tests that check a report
// start the facade as a phone would.
namespace testsupport {

void startAnalyticsAsOnAPhone();

}  // namespace testsupport
