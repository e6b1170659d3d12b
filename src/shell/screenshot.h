#pragma once
// The screenshot key: the frame on screen, as a PNG in the user's folder.
#include <ctime>
#include <string>

constexpr const char* kScreenshotFolder = "screenshots";

// "dalmuri-YYYYMMDD-HHMMSS.png" for the local time `when`; `n` above 1 adds
// "-n" for a second shot within the same second.
std::string ScreenshotName(std::time_t when, int n);

// Writes the shown frame under the user's "screenshots/" with a time-stamped
// name and says so on the message line, or says why it could not.
void TakeScreenshot();
